#include "look.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QScreen>
#include <QTranslator>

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

void setTextColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    // Typed text only in fields: a check box draws its tick in the text colour.
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w))
        p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    // Only the control's own face: a panel's colour must not reach the boxes and fields on it.
    if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w))
        p.setColor(QPalette::Base, c);
    if (qobject_cast<QAbstractButton*>(w)) p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void setHint(QWidget* w, const QString& hint) {
    w->setToolTip(hint);
    w->setToolTipDuration(5000);
    if (w->accessibleName().isEmpty()) w->setAccessibleName(hint);
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                 const QFont& font, const QColor& colour, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    setTextColour(label, colour);
    label->setAccessibleName(text);
    if (width > 0 && height > 0) {
        label->setGeometry(x, y, width, height);
    } else {
        label->adjustSize();
        label->move(x, y);
    }
    return label;
}

QLabel* addCaptionLeftOf(QWidget* field, const QString& name, const QString& text,
                         const QColor& colour) {
    QLabel* label = addLabel(field->parentWidget(), name, text, 0, 0, sansFont(13), colour);
    label->move(field->x() - 4 - label->width(),
                field->y() + (field->height() - label->height()) / 2);
    label->setBuddy(field);
    return label;
}

void prepareApplication(QApplication& app) {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    app.setFont(sansFont(13));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace frame
