#include "program.h"

#include "ladder.h"
#include "texts.h"
#include "window.h"

using namespace Qt::Literals::StringLiterals;

namespace kloklezen {

const frame::ProgramRecord& program() {
    static const frame::ProgramRecord record{
        .name = u"Kloklezen"_s,
        .caption = kCaption,
        .presetExample = u"Romeins=on"_s,
        .ladder = ladder(),
        .settingsGroups = kSettingsGroups, // the choice panel is preset and locked too
        // The desktop shows the application title; the window keeps its own caption.
        .applicationTitle = kApplicationTitle,
        .clientSize = TForm1::kClientSize,
        .makeWindow = frame::makeWindowOf<TForm1>,
        .keys = keys(),
    };
    return record;
}

} // namespace kloklezen
