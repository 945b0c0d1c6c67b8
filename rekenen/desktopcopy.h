#pragma once
// The copy of the installed start file that the menu places on the user's desktop.

#include <QString>

namespace rekenen {

// Copies the file at source to destination byte for byte, replacing an existing destination.
// The whole source is read first; the copy is written to a temporary file beside the destination
// and renamed over it only when complete. Any failure (no destination, source missing or
// unreadable, folder not writable, write error) leaves an existing destination unchanged and no
// partial or temporary file behind. The copy keeps the source's access mode, so a runnable start
// file stays runnable. Shows nothing; returns whether the copy was made.
bool copyWholeFile(const QString& source, const QString& destination);

} // namespace rekenen
