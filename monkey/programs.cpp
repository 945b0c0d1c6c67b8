/*
 * Builds the shared table of programs that runs drive, and the fakes each window is made with. A
 * Fakes object owns a temporary folder with install and desktop subfolders, a seeded printer, a
 * manual clock and recording starter, and undoes any process-wide option it switched on when
 * destroyed. programs() pairs each exercise record with its random-pupil row once, then appends
 * the menu and the option variants in a fixed order.
 */
#include "programs.h"

#include "variants.h"

#include "look.h"
#include "menuitems.h"
#include "programrecord.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTime>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace monkey {

bool FakePrinter::choosePrinter(QPrinter&, QWidget*) {
    ++dialogs;
    // A linear congruential step; the constructor forces the seed odd, and the high bits decide,
    // so a remainder of zero (one case in three) cancels.
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 16) % 3 != 0; // confirmed two times out of three
}

bool FakePrinter::printDocument(QPrinter&, const QString& pageText) {
    ++documents;
    lastDocument = pageText;
    return true;
}

Fakes::Fakes(std::uint32_t seed)
    : clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0))), random(seed), printer(seed) {
    QDir(folder.path()).mkpath(u"install"_s);
    QDir(folder.path()).mkpath(u"desktop"_s);
    // The installed start file that the menu copies to the desktop.
    QFile setup(QDir(installDir()).filePath(u"Setup"_s));
    // The length is given explicitly because the literal holds a zero byte that would otherwise
    // end it.
    if (setup.open(QIODevice::WriteOnly)) setup.write(QByteArray("setup\0\x01\xff", 9));
    // Some programs of the menu are installed, the others are not: the menu offers only these.
    // Those of four of its buttons, in both columns: programs of this build and others.
    const QList<rekenen::MenuButton>& buttons = rekenen::menuButtons();
    // Assumes at least four menu buttons; with exactly four, indices 3 and size()-1 coincide and
    // that file is written twice.
    for (qsizetype i : {qsizetype(0), qsizetype(3), buttons.size() - 2, buttons.size() - 1}) {
        QFile program(QDir(installDir()).filePath(buttons[i].program));
        if (program.open(QIODevice::WriteOnly)) program.write("#!/bin/sh\n");
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QString Fakes::installDir() const {
    return folder.filePath(u"install"_s);
}

QString Fakes::desktopDir() const {
    return folder.filePath(u"desktop"_s);
}

void Fakes::useAccessibleLook() {
    look_ = true;
    frame::setAccessibleLook(true);
}

QString Fakes::useDataFolder() {
    const QString data = folder.filePath(u"data"_s);
    // Only the first call saves the environment's value, so a later call cannot save the
    // already-moved path as the one to restore.
    if (!dataHome_) {
        dataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    }
    return data;
}

Fakes::~Fakes() {
    if (look_) frame::setAccessibleLook(false);
    // qgetenv gives an empty value both when unset and when empty, so an empty saved value is
    // restored by unsetting.
    if (dataHome_ && dataHome_->isEmpty()) qunsetenv("XDG_DATA_HOME");
    if (dataHome_ && !dataHome_->isEmpty()) qputenv("XDG_DATA_HOME", *dataHome_);
}

const std::vector<Program>& programs() {
    static const std::vector<Program> table = [] {
        // Each exercise program's record with its row of the random pupil, in the suite's order.
        std::vector<const ProgramRow*> rows;
        for (const frame::ProgramRecord* record : frame::programs()) {
            const auto row =
                std::find_if(programRows().begin(), programRows().end(),
                             [record](const ProgramRow& r) { return r.record == record; });
            if (row == programRows().end())
                qFatal("%s has no row of the random pupil", qPrintable(record->name));
            rows.push_back(&*row);
        }
        std::vector<Program> all;
        for (const ProgramRow* row : rows) all.push_back(exerciseProgram(*row));
        all.push_back(menuProgram());
        // Copied before any variant is appended: own[i] is row i's program, and own also ends with
        // the menu, which thus gets an accessible variant too.
        const std::vector<Program> own = all;
        for (size_t i = 0; i < rows.size(); ++i) all.push_back(locked(own[i], *rows[i]));
        for (size_t i = 0; i < rows.size(); ++i) all.push_back(adaptive(own[i], *rows[i]));
        for (size_t i = 0; i < rows.size(); ++i) all.push_back(remembering(own[i], *rows[i]));
        for (const Program& p : own) all.push_back(accessible(p));
        return all;
    }();
    return table;
}

const Program* findProgram(const QString& name) {
    for (const Program& p : programs())
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    // No case-insensitive match among all entries, variants included.
    return nullptr;
}

} // namespace monkey
