#pragma once
// A property that must hold for every fuzz input: when it does not, the input is reported as a
// crash, so libFuzzer keeps it as a failing artifact.

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char* property, const QString& detail, const char* file,
                              int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n  %s\n", file, line, property,
                 detail.toUtf8().constData());
    std::abort();
}

// Quotes a text so blanks and unusual characters show in a failure message.
inline QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return out + u'"';
}

} // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition)) ::fuzz::fail(#condition, (detail), __FILE__, __LINE__);                  \
    } while (false)
