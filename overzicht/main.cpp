// Overzicht: the teacher's overview of the pupils' results.
#include "commandline.h"
#include "identity.h"
#include "overviewwindow.h"
#include "startup.h"
#include "texts.h"

#include <QApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kHelp =
    u"Gebruik: Overzicht [OPTIES] [MAP of BESTAND ...]\n"
    u"Toont de oefenresultaten van de rekenprogramma's voor de leerkracht: een klassentabel\n"
    u"met per leerling en programma wat er geoefend is, en per leerling een pagina met de\n"
    u"voortgang, die af te drukken is. De tabel en de eenheden gaan naar CSV.\n"
    u"\n"
    u"Zonder MAP of BESTAND: de resultaten van dit account. Een MAP wordt doorzocht naar\n"
    u"resultaten.sqlite-bestanden (bijvoorbeeld een map met de thuismappen van de leerlingen,\n"
    u"of kopieën op een USB-stick). Het overzicht leest alleen; het schrijft nooit in de map\n"
    u"van een leerling.\n"
    u"\n"
    u"  --zoom FACTOR         Vergroot het venster (1 tot 4, of fit).\n"
    u"  --accessible          Alles met het toetsenbord, uitspraken ook in tekens.\n"
    u"  --help                Toont deze hulp.\n"
    u"  --version             Toont de versie.\n"_s;

// The options this program takes from the suite's command line, the others being its own.
const QStringList kShared{u"--zoom"_s, u"--accessible"_s, u"--version"_s};

} // namespace

int main(int argc, char** argv) {
    // The folders and files to read are this program's own; the shared options go to the suite's
    // command line, which knows no paths. Qt's own options (-platform ...) stay for Qt.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList plain = frame::withoutQtOptions(arguments);
    QStringList sources;
    std::vector<char*> shared{argv[0]};
    for (qsizetype i = 1; i < plain.size(); ++i) {
        const QString& a = plain[i];
        const QString name = a.section(u'=', 0, 0);
        if (a == u"--help"_s || a == u"-h"_s) {
            std::fputs(kHelp.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (!a.startsWith(u'-') || a == u"-"_s) {
            sources << a;
        } else if (kShared.contains(name)) {
            shared.push_back(argv[arguments.indexOf(a, 1)]);
            if (a == u"--zoom"_s && i + 1 < plain.size())
                shared.push_back(argv[arguments.indexOf(plain[++i], 1)]);
        } else {
            std::fprintf(stderr, "Overzicht: onbekende optie '%s'. Zie Overzicht --help.\n",
                         a.toLocal8Bit().constData());
            return frame::kRefusedStatus;
        }
    }
    // Qt's options after the shared ones: the application object reads them from here.
    for (int i = 1; i < argc; ++i)
        if (!plain.contains(arguments[i])) shared.push_back(argv[i]);
    int sharedCount = int(shared.size());
    shared.push_back(nullptr);

    frame::CommandLine commandLine(sharedCount, shared.data(), overzicht::texts::kTitle,
                                   frame::OptionSet::Menu);
    if (commandLine.finished()) return commandLine.end();
    frame::startReadingFontConfiguration();
    QApplication app(sharedCount, shared.data());
    if (commandLine.zoomNeedsScreen()) commandLine.fitZoom(QSize(1100, 640));
    frame::prepareApplication(app);
    frame::setProgramIdentity(overzicht::texts::kTitle);
    QApplication::setApplicationName(overzicht::texts::kWindowTitle);
    overzicht::OverviewWindow window(sources);
    window.show();
    return app.exec();
}
