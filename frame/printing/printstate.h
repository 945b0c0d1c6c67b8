#pragma once
// What the print dialog hands to the main window. Both windows share one of these for the whole
// run: the dialog fills it when it closes, the main window's activation handler reads it.

#include <QString>

namespace frame {

struct PrintState {
    QString PrintTitle;          // the title to print
    bool PrintRequested = false; // a print dialog was closed and a print run may follow
    bool PrintCancelled = false; // the dialog was closed with Cancel
    bool PrintSolutions = false; // a solutions sheet is wanted
};

} // namespace frame
