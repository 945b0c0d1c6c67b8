#pragma once
// The overview's export, as a Dutch spreadsheet opens it as it stands: UTF-8 with a byte-order
// mark, ';' between fields, CRLF between rows, whole numbers and ISO dates only, a Dutch header
// row, and a field holding ';', '"', CR or LF quoted with its quotes doubled (RFC 4180).

#include "figures.h"

#include <QByteArray>
#include <QStringList>

namespace frame::results {

// Rows as a CSV file: the byte-order mark, then every row, each ended by CRLF.
QByteArray csvFile(const QList<QStringList>& rows);

// The class table, one row per pupil and program. A figure there is none of stays empty.
QByteArray classTableCsv(const QList<Figures>& table);
// The records, one row per unit; the wrong tasks, when logged, in the last field, one a line.
QByteArray recordsCsv(const QList<UnitRecord>& records);

} // namespace frame::results
