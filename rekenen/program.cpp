#include "program.h"

#include "installation.h"
#include "oefeningenmenu.h"
#include "pictures.h"
#include "processstarter.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

namespace rekenen {

namespace {

// The starter of the menu's programs, owned by the menu's window: it lives as long as the window.
class OwnedStarter : public QObject {
public:
    explicit OwnedStarter(const QStringList& arguments) : starter(arguments) {}
    DetachedProcessStarter starter;
};

std::unique_ptr<QWidget> makeMenu(const QStringList& passedOn) {
    auto* owned = new OwnedStarter(passedOn);
    auto window = std::make_unique<TForm1>(Installation::current(), owned->starter);
    owned->setParent(window.get());
    return window;
}

} // namespace

const frame::ProgramRecord& program() {
    static const frame::ProgramRecord record{
        .name = u"Rekenen"_s,
        .applicationTitle = u"Rekenen"_s,
        .clientSize = TForm1::kClientSize,
        .optionSet = frame::OptionSet::Menu,
        .frameless = true,
        .sharedFonts = false,
        // Uninstalled, the logo the installed icon is drawn from.
        .withoutInstalledIcon = [] { QApplication::setWindowIcon(logoIcon()); },
        // The programs it starts get its --zoom, --adaptive, --remember and --accessible.
        .makeStartingWindow = makeMenu,
        // Its first activation is what makes the desktop item.
        .activateWhenShown = true,
    };
    return record;
}

} // namespace rekenen
