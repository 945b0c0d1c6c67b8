#pragma once
// The score panel, the result panel of a timed run and the info panel.

#include "score.h"

#include <QFrame>
#include <QPoint>
#include <QVector>
#include <functional>

class QLabel;
class QPushButton;
class QShortcut;

namespace frame {

class ClickableImage;

// "Behaalde punten" / points / "OP" / maximum / "Maximum punten".
class ScorePanel : public QFrame {
    Q_OBJECT
public:
    ScorePanel(const QRect& place, QWidget* parent);
    void ShowScore(const QString& earned, const QString& max);
    void ShowScore(int earned, int max) {
        ShowScore(QString::number(earned), QString::number(max));
    }
    QLabel* Label6 = nullptr; // points earned
    QLabel* Label8 = nullptr; // maximum
};

// The result screen: points OP exercises made, and the percentage.
class ResultPanel : public QFrame {
    Q_OBJECT
public:
    ResultPanel(const QRect& place, QWidget* parent);
    void showFigures(const ResultFigures& figures);
    QLabel* Label48 = nullptr;
    QLabel* Label49 = nullptr;
    QLabel* Label51 = nullptr;
};

// One text item of an info panel, in panel coordinates. A width and height make it wrap.
struct InfoItem {
    QString name;
    QString text;
    QRect place; // width/height 0: sized to the text
    int pixelSize = 13;
    int style = 0; // FontStyle flags
    QColor colour;
    QColor background;    // invalid: transparent
    bool centred = false; // across the panel (a label sized to its text)
};

// The blue panel about the program, closed with its OK button (OKKnop). It is made hidden with
// all its labels and texts; what only shows on screen (the program icon, drawn by the given
// function, and the labels sized to their texts) is done when it is first shown, so that a window
// starts without paying for it.
class InfoPanel : public QFrame {
    Q_OBJECT
public:
    InfoPanel(const QRect& place, const QVector<InfoItem>& items, std::function<QPixmap()> icon,
              const QRect& iconPlace, const QRect& okPlace, QWidget* parent);
    QPushButton* OKKnop = nullptr;

    // The window's info image opens the panel, which lies above every other control.
    void openWith(ClickableImage* image);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void finishForScreen();

    QVector<QShortcut*> enterKeys_;
    QVector<QPair<QLabel*, bool>> sizedToText_; // and whether centred across the panel
    QLabel* image_ = nullptr;
    std::function<QPixmap()> icon_;
};

// The maker's name and web address shown on every info panel.
QString makerName();
QString makerAddress();

// Where an info panel places the maker lines: the intro ("Een product van :"), the maker's name
// under it to the right, and the web address below the name.
struct MakerPlaces {
    QPoint intro{58, 13};
    QPoint name{176, 8};
    QPoint address{161, 31};
    int introPixelSize = 13;
};
// The three maker items (Label42, Label43, Label46) that open every info panel.
QVector<InfoItem> makerItems(const QString& intro = QStringLiteral("Een product van :"),
                             const MakerPlaces& at = {});

// The warning about digits after the comma on the info panels of the programs that check answers
// to three decimals: three points, each pushed onto its own line of the wrapped label by a run of
// blanks.
QString decimalsWarning();

} // namespace frame
