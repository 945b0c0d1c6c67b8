// The fonts of the windows: the families the layouts name, by pixel size, mapped onto the fonts
// installed here.
#include "look.h"

#include <QFontDatabase>
#include <QHash>

namespace frame {

namespace {
// The layouts name Windows fonts. Where they are not installed, ask for the metric-compatible
// font directly: a family fontconfig has to find a fallback for costs start-up time per font.
QString installedFamily(const QString& family) {
    static QHash<QString, QString> resolved;
    auto it = resolved.constFind(family);
    if (it != resolved.cend()) return *it;
    // The installed families as a list: asking for a family by name resolves aliases through
    // fontconfig, which is as slow as the fallback search itself.
    static const QStringList installed = QFontDatabase::families();
    QString use = family;
    if (!installed.contains(family)) {
        if (family == QStringLiteral("Times New Roman"))
            use = QStringLiteral("Liberation Serif");
        else
            use = QStringLiteral("Liberation Sans"); // MS Sans Serif, Arial
        if (!installed.contains(use)) use = family;
    }
    resolved.insert(family, use);
    return use;
}
} // namespace

QFont makeFont(const QString& family, int pixelSize, int style) {
    QFont f(installedFamily(family));
    f.setPixelSize(pixelSize);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

} // namespace frame
