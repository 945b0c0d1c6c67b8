#pragma once
// Application-wide set-up shared by all programs, before their first window.

class QApplication;

namespace frame {

// Fonts the layouts name are mapped onto the metric-compatible fonts installed here, and Qt's own
// dialogs and menus speak Dutch, also in their numbers and units (decimal comma, millimetres),
// whatever the user's locale is. Qt's Dutch texts are loaded once the first window has been
// painted (none of them is on it), or at once by `loadStockTexts` (look.h) where one is needed
// sooner.
void prepareApplication(QApplication& app);

// Reads the system's font configuration on a second thread. Called first thing in main(), before
// the application object is made: connecting to the display takes long enough to hide the
// reading, which the first font would otherwise wait for. prepareApplication waits for it.
void startReadingFontConfiguration();

} // namespace frame
