#include "desktopcopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;
using rekenen::copyWholeFile;

namespace {

// An installation folder with the start file and a desktop folder, both temporary.
class DesktopCopy : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(u"install"_s));
        ASSERT_TRUE(QDir(root.path()).mkpath(u"desktop"_s));
    }
    QString source() const { return root.filePath(u"install/Setup"_s); }
    QString desktop() const { return root.filePath(u"desktop"_s); }
    QString destination() const { return root.filePath(u"desktop/Rekenen"_s); }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    QStringList desktopFiles() const {
        return QDir(desktop()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot);
    }
    // Every byte value, a few times over, so that no byte is changed or dropped.
    static QByteArray binaryContent(int rounds) {
        QByteArray bytes;
        for (int r = 0; r < rounds; ++r)
            for (int b = 0; b < 256; ++b) bytes.append(char(b ^ r));
        return bytes;
    }

    QTemporaryDir root;
};

TEST_F(DesktopCopy, CopiesTheStartFileByteForByteAndKeepsItRunnable) {
    const QByteArray bytes = binaryContent(64);
    write(source(), bytes);
    ASSERT_TRUE(QFile::setPermissions(
        source(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));

    EXPECT_TRUE(copyWholeFile(source(), destination()));
    EXPECT_EQ(read(destination()), bytes);
    EXPECT_TRUE(QFile::permissions(destination()) & QFile::ExeOwner);
    EXPECT_EQ(desktopFiles(), QStringList{u"Rekenen"_s});
}

TEST_F(DesktopCopy, EmptyStartFileGivesEmptyCopy) {
    write(source(), QByteArray());
    EXPECT_TRUE(copyWholeFile(source(), destination()));
    EXPECT_TRUE(QFile::exists(destination()));
    EXPECT_EQ(read(destination()), QByteArray());
}

TEST_F(DesktopCopy, SecondStartReplacesTheCopy) {
    write(source(), "first version, somewhat longer than the second");
    ASSERT_TRUE(copyWholeFile(source(), destination()));
    write(source(), "second");

    EXPECT_TRUE(copyWholeFile(source(), destination()));
    EXPECT_EQ(read(destination()), QByteArray("second"));
    EXPECT_EQ(desktopFiles(), QStringList{u"Rekenen"_s});
}

TEST_F(DesktopCopy, MissingOrUnreadableSourceLeavesTheOldCopyAlone) {
    write(destination(), "old copy");
    ASSERT_TRUE(QDir(root.path()).mkpath(u"install/SetupFolder"_s));
    const QString sources[] = {source(), root.filePath(u"install/SetupFolder"_s), QString()};
    for (const QString& s : sources) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_FALSE(copyWholeFile(s, destination()));
        EXPECT_EQ(read(destination()), QByteArray("old copy"));
        EXPECT_EQ(desktopFiles(), QStringList{u"Rekenen"_s});
    }
}

TEST_F(DesktopCopy, NoSourceNoDesktopCopy) {
    EXPECT_FALSE(copyWholeFile(source(), destination()));
    EXPECT_TRUE(desktopFiles().isEmpty());
}

TEST_F(DesktopCopy, DesktopThatCannotBeWrittenGetsNothing) {
    write(source(), "start file");
    write(root.filePath(u"a-file"_s), "not a folder");
    ASSERT_TRUE(QDir(desktop()).mkpath(u"Rekenen"_s));
    const QString destinations[] = {
        QString(),                                  // no desktop folder known
        root.filePath(u"no-such-folder/Rekenen"_s), // desktop folder missing
        root.filePath(u"a-file/Rekenen"_s),         // desktop path runs through a file
        destination(),                              // a folder stands in the copy's place
    };
    for (const QString& d : destinations) {
        SCOPED_TRACE(d.toStdString());
        EXPECT_FALSE(copyWholeFile(source(), d));
    }
    EXPECT_FALSE(QFile::exists(root.filePath(u"no-such-folder"_s)));
    EXPECT_EQ(read(root.filePath(u"a-file"_s)), QByteArray("not a folder"));
    EXPECT_EQ(desktopFiles(), QStringList{u"Rekenen"_s});
    EXPECT_TRUE(QDir(destination()).isEmpty());
}

#ifdef Q_OS_UNIX
// A desktop folder the user may not write to. Permissions do not hold back the superuser, so as
// root the copy is tried by a child process that has become an ordinary user (nobody).
TEST_F(DesktopCopy, DesktopWithoutWritePermissionGetsNothing) {
    write(source(), "start file");
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(desktop(), readOnly));
    if (::geteuid() != 0) {
        EXPECT_FALSE(copyWholeFile(source(), destination()));
    } else {
        // The other user must reach the start file: only the desktop is closed to it.
        const auto open = readOnly | QFile::WriteOwner;
        ASSERT_TRUE(QFile::setPermissions(root.path(), open));
        ASSERT_TRUE(QFile::setPermissions(root.filePath(u"install"_s), open));
        ASSERT_TRUE(QFile::setPermissions(source(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            constexpr uid_t nobody = 65534;
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
            QFile readable(source());
            if (!readable.open(QIODevice::ReadOnly)) ::_exit(2);
            ::_exit(copyWholeFile(source(), destination()) ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // 0: refused; 1: the copy was made; 2: the start file was out of reach; 3: no user switch.
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    QFile::setPermissions(desktop(), readOnly | QFile::WriteOwner);
    EXPECT_TRUE(desktopFiles().isEmpty());
}
#endif

#ifdef Q_OS_UNIX
// A write that stops half-way (here: the file size limit, as with a full disk) must neither
// damage the old copy nor leave a partial file behind.
TEST_F(DesktopCopy, WriteFailingHalfWayKeepsTheOldCopyAndLeavesNoPartialFile) {
    const QByteArray bytes = binaryContent(256); // 64 KiB
    write(source(), bytes);
    write(destination(), "old copy");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool copied = copyWholeFile(source(), destination());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(copied);
    EXPECT_EQ(read(destination()), QByteArray("old copy"));
    EXPECT_EQ(desktopFiles(), QStringList{u"Rekenen"_s});
}
#endif

} // namespace
