#include "look.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>

namespace frame {

QFont makeFont(const QString& family, int pixelSize, int style) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    return f;
}

void setTextColour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackground(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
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
