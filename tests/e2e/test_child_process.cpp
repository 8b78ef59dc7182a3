// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The processes the end-to-end tests start: a stop that comes at once, before
// the child has become the program, ends it like any other stop, with the
// test framework's crash handler installed in this process as in every test
// (a child is a copy of this process until it runs the program); and the
// polite stop turns forceful for a program that ignores it.
#include "tests/e2e/child_process.h"
#include "tests/e2e/wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace qelvaran::e2e;

namespace {

QString Shell()
{
    return QStringLiteral("/bin/sh");
}

// This process's standard error goes to a file while it lives, and with it
// whatever a child writes there before it has a log of its own.
class StandardErrorToFile {
public:
    explicit StandardErrorToFile(const QString& path)
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int file = open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file >= 0) {
            dup2(file, STDERR_FILENO);
            close(file);
        }
    }
    ~StandardErrorToFile() { restore(); }
    StandardErrorToFile(const StandardErrorToFile&) = delete;
    StandardErrorToFile& operator=(const StandardErrorToFile&) = delete;

    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

private:
    int m_saved = -1;
};

// True once no process is left in the group.
bool GroupGone(pid_t group)
{
    return kill(-group, 0) == -1 && errno == ESRCH;
}

} // namespace

class TestChildProcess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stopAtOnceEndsTheChildPolitely();
    void stopEndsByForceWhatIgnoresIt();

private:
    QTemporaryDir m_scratch;
};

void TestChildProcess::initTestCase()
{
    QVERIFY(m_scratch.isValid());
}

// Started and stopped at once, many times in a row (a case that skips): each
// child ends by the polite signal, with its whole group, and says nothing of
// the test's; the next start runs its program to the end.
void TestChildProcess::stopAtOnceEndsTheChildPolitely()
{
    constexpr int Starts = 20;
    const QString heard = m_scratch.filePath(QStringLiteral("stderr.txt"));
    // A program that has started one of its own, in its group.
    const QStringList waiting{QStringLiteral("-c"), QStringLiteral("sleep 60 & wait")};
    QStringList endings;
    QList<pid_t> groupsLeft;
    {
        StandardErrorToFile capture(heard);
        for (int start = 0; start < Starts; ++start) {
            ChildProcess child;
            if (!child.start(Shell(), waiting, {})) {
                endings.append(QStringLiteral("not started"));
                continue;
            }
            const pid_t group = child.pid();
            child.stop();
            if (child.howItEnded() != QLatin1String("killed by signal 15"))
                endings.append(child.howItEnded());
            if (!waitUntil([group] { return GroupGone(group); }))
                groupsLeft.append(group);
        }
    }
    QVERIFY2(endings.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 stops ended otherwise than by SIGTERM: %3")
                            .arg(endings.size())
                            .arg(Starts)
                            .arg(endings.join(QStringLiteral(", ")))));
    QVERIFY2(groupsLeft.isEmpty(), qPrintable(QStringLiteral("%1 process groups outlived their "
                                                             "stop")
                                                  .arg(groupsLeft.size())));
    QFile written(heard);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray said = written.readAll();
    QVERIFY2(!said.contains("Received signal"), said.left(2000).constData());

    ChildProcess next;
    QVERIFY(next.start(Shell(), {QStringLiteral("-c"), QStringLiteral("exit 0")}, {}));
    QVERIFY(waitUntil([&] { return !next.running(); }));
    QVERIFY2(next.exitedWithZero(), qPrintable(next.howItEnded()));
}

// A program that ignores the polite signal is ended by force.
void TestChildProcess::stopEndsByForceWhatIgnoresIt()
{
    const QString ready = m_scratch.filePath(QStringLiteral("ready"));
    ChildProcess child;
    QVERIFY(child.start(
        Shell(),
        {QStringLiteral("-c"), QStringLiteral("trap '' TERM; : > \"$0\"; exec sleep 60"), ready},
        {}));
    QVERIFY(waitUntil([&] { return QFile::exists(ready); }));
    child.stop();
    QCOMPARE(child.howItEnded(), QStringLiteral("killed by signal 9"));
}

QTEST_GUILESS_MAIN(TestChildProcess)
#include "test_child_process.moc"
