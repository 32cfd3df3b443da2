// Saving the picture: the format by the file name, never a damaged or partial file (a full
// disk, a read-only file system, no permission), the question before a file is replaced, and
// where the Save dialog starts (also without a home folder, where it must make no folder).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "tests/desktop/WindowTestSupport.h"
#include "desktop/classroom/ClassroomMenu.h"
#include "desktop/mainwindow/MainWindow.h"
#include "desktop/surface/QtDrawingArea.h"

namespace {

// Every file in a folder (not its subfolders) with its bytes.
std::map<QString, QByteArray> FolderContents(const QString& path)
{
    std::map<QString, QByteArray> files;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder.filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Bytes that stand for a picture saved earlier: not an image of this program's.
QByteArray EarlierPicture()
{
    QByteArray bytes;
    for (int i = 0; i < 1500; ++i) bytes.append(static_cast<char>((i * 7 + 3) % 251));
    return bytes;
}

// The environment of the Save dialog's start, put back afterwards.
class StartEnvironment {
public:
    StartEnvironment()
        : home_(Saved("HOME")), config_(Saved("XDG_CONFIG_HOME")), current_(QDir::currentPath())
    {
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~StartEnvironment()
    {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", config_);
        QDir::setCurrent(current_);
    }
    StartEnvironment(const StartEnvironment&) = delete;
    StartEnvironment& operator=(const StartEnvironment&) = delete;

private:
    static std::optional<QByteArray> Saved(const char* name)
    {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<QByteArray>& value)
    {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    std::optional<QByteArray> home_;
    std::optional<QByteArray> config_;
    QString current_;
};

// An empty home folder, which HOME names from then on.
QTemporaryDir HomeForTheTest()
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    return home;
}

class Saving : public testing::Test {
protected:
    Saving() { ShowActive(form); }
    ~Saving() override
    {
        for (QMessageBox* box : form.findChildren<QMessageBox*>()) box->close();
    }

    ClassroomMenu& Menu() const { return *form.findChild<ClassroomMenu*>(); }
    QSize PictureSize() const { return picture->size() * picture->devicePixelRatioF(); }
    // The message box of a failed save that is open, if one is.
    QMessageBox* SaveError() const
    {
        for (QMessageBox* box : form.findChildren<QMessageBox*>(QStringLiteral("SaveError")))
            if (box->isVisible()) return box;
        return nullptr;
    }
    QMessageBox* ReplaceQuestion() const
    {
        for (QMessageBox* box : form.findChildren<QMessageBox*>(QStringLiteral("ReplaceQuestion")))
            if (box->isVisible()) return box;
        return nullptr;
    }
    QFileDialog* OpenSaveDialog()
    {
        Control<QAction>(*form.menuBar(), "SavePicture")->trigger();
        auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("SavePictureDialog"));
        if (dialog == nullptr || !dialog->isVisible()) throw std::runtime_error("the Save dialog did not open");
        return dialog;
    }
    // Goes to the file's folder in the dialog, types its name and presses Enter, as the user
    // does.
    static void ChooseInDialog(QFileDialog& dialog, const QString& path)
    {
        dialog.setDirectory(QFileInfo(path).absolutePath());
        Control<QLineEdit>(dialog, "fileNameEdit")->setText(QFileInfo(path).fileName());
        QTest::keyClick(&dialog, Qt::Key_Return);
    }

    // A home of the test's own, where the dialog keeps its settings.
    const StartEnvironment environment;
    const QTemporaryDir home = HomeForTheTest();
    MainWindow form;
    QtDrawingArea* picture = Control<QtDrawingArea>(form, "Picture1");
    QTemporaryDir folder;
};

struct SuffixCase {
    const char* chosen;
    const char* written;  // the one file in the folder afterwards
    const char* format;   // as an image reader sees it
};

TEST_F(Saving, TheFormatFollowsTheNamesSuffix)
{
    const SuffixCase cases[] = {
        {"lesson2.jpg", "lesson2.jpg", "jpeg"},      {"Lesson3.JPEG", "Lesson3.JPEG", "jpeg"},
        {"board.bmp", "board.bmp", "bmp"},           {"plain.png", "plain.png", "png"},
        {"lesson", "lesson.png", "png"},             {"notes.txt", "notes.txt.png", "png"},
        {"picture.png.old", "picture.png.old.png", "png"},
    };
    for (const SuffixCase& entry : cases) {
        QTemporaryDir place;
        EXPECT_TRUE(Menu().SavePictureTo(place.filePath(QString::fromUtf8(entry.chosen)))) << entry.chosen;
        const std::map<QString, QByteArray> files = FolderContents(place.path());
        ASSERT_EQ(files.size(), 1U) << entry.chosen;
        EXPECT_EQ(files.begin()->first, QString::fromUtf8(entry.written)) << entry.chosen;
        QImageReader reader(place.filePath(QString::fromUtf8(entry.written)));
        EXPECT_EQ(reader.format(), QByteArray(entry.format)) << entry.chosen;
        EXPECT_EQ(reader.read().size(), PictureSize()) << entry.chosen;
    }
}

// In the dialog a name without a suffix gets the chosen filter's: PNG at first, JPEG once
// that filter is chosen.
TEST_F(Saving, TheDialogsFilterGivesANameItsSuffix)
{
    ChooseInDialog(*OpenSaveDialog(), folder.filePath("plain"));
    EXPECT_EQ(QImageReader(folder.filePath("plain.png")).format(), "png");

    QFileDialog* dialog = OpenSaveDialog();
    auto* types = Control<QComboBox>(*dialog, "fileTypeCombo");
    QTest::keyClick(types, Qt::Key_Down);
    ASSERT_TRUE(types->currentText().startsWith("JPEG")) << types->currentText().toStdString();
    ChooseInDialog(*dialog, folder.filePath("board"));
    EXPECT_EQ(QImageReader(folder.filePath("board.jpg")).format(), "jpeg");
    EXPECT_EQ(FolderContents(folder.path()).size(), 2U);
}

TEST_F(Saving, AFileThatIsThereIsReplacedOnlyWhenTheUserSaysSo)
{
    struct Case {
        const char* chosen;
        const char* existing;  // the file the chosen name saves to
    };
    for (const Case& entry : {Case{"old.png", "old.png"}, Case{"notes.txt", "notes.txt.png"}}) {
        const QString existing = folder.filePath(QString::fromUtf8(entry.existing));
        WriteFile(existing, EarlierPicture());

        ChooseInDialog(*OpenSaveDialog(), folder.filePath(QString::fromUtf8(entry.chosen)));
        QMessageBox* question = ReplaceQuestion();
        ASSERT_NE(question, nullptr) << entry.chosen;
        EXPECT_TRUE(question->text().contains(QDir::toNativeSeparators(existing))) << question->text().toStdString();
        QTest::keyClick(question, Qt::Key_Escape);  // No
        auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("SavePictureDialog"));
        EXPECT_TRUE(dialog->isVisible()) << "the dialog is open again for another name";
        EXPECT_EQ(FolderContents(folder.path()).at(QString::fromUtf8(entry.existing)), EarlierPicture());

        ChooseInDialog(*dialog, folder.filePath(QString::fromUtf8(entry.chosen)));
        ReplaceQuestion()->button(QMessageBox::Yes)->click();
        EXPECT_EQ(QImage(existing).size(), PictureSize()) << entry.chosen;
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QString::fromUtf8(entry.chosen))) &&
                     QString::fromUtf8(entry.chosen) != QString::fromUtf8(entry.existing));
    }
}

// A small file system of its own (tmpfs) in a mount namespace of this process's, where
// writes fail as on a full disk or a read-only one. Needs root; elsewhere the tests skip.
class SmallFileSystem {
public:
    static std::unique_ptr<SmallFileSystem> Make(const QString& path)
    {
        static const bool separate = unshare(CLONE_NEWNS) == 0 &&
                                     mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!separate) return nullptr;
        if (mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) return nullptr;
        return std::unique_ptr<SmallFileSystem>(new SmallFileSystem(path));
    }
    ~SmallFileSystem() { umount2(QFile::encodeName(path_).constData(), MNT_DETACH); }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    long FreeBytes() const
    {
        struct statvfs info {};
        statvfs(QFile::encodeName(path_).constData(), &info);
        return static_cast<long>(info.f_bavail * info.f_bsize);
    }
    // Fills the file system up to the given free bytes with a file "filler".
    void LeaveFree(long bytes)
    {
        QFile filler(path_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (FreeBytes() > bytes) ASSERT_EQ(filler.write(block), block.size());
        filler.close();
        ASSERT_EQ(FreeBytes(), bytes);
    }
    bool ReadOnly(bool readOnly) const
    {
        return mount(nullptr, QFile::encodeName(path_).constData(), nullptr,
                     MS_REMOUNT | (readOnly ? static_cast<unsigned long>(MS_RDONLY) : 0UL), "size=64k,mode=0755") == 0;
    }

private:
    explicit SmallFileSystem(QString path) : path_(std::move(path)) {}
    QString path_;
};

enum class Trouble { Full, FourKilobytesFree, ReadOnly, NotTheUsersFolder };

struct TroubleCase {
    const char* what;
    Trouble trouble;
    bool existing;  // a picture saved earlier is there under the name
    int reason;     // the system's error
};

TEST_F(Saving, NothingIsLostWhereTheFileCannotBeWritten)
{
    // The picture as a PNG is larger than the space left in the cases that leave some.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    Menu().Picture().save(&encoded, "PNG");
    ASSERT_GT(encoded.size(), 4096);

    const TroubleCase cases[] = {
        {"a full disk, a picture there", Trouble::Full, true, ENOSPC},
        {"4 kB free, a picture there", Trouble::FourKilobytesFree, true, ENOSPC},
        {"4 kB free, a new file", Trouble::FourKilobytesFree, false, ENOSPC},
        {"a read-only file system, a picture there", Trouble::ReadOnly, true, EROFS},
        {"a read-only file system, a new file", Trouble::ReadOnly, false, EROFS},
        {"another user's folder, a picture there", Trouble::NotTheUsersFolder, true, EACCES},
        {"another user's folder, a new file", Trouble::NotTheUsersFolder, false, EACCES},
    };
    for (const TroubleCase& entry : cases) {
        QTemporaryDir mountPoint;
        const std::unique_ptr<SmallFileSystem> disk = SmallFileSystem::Make(mountPoint.path());
        if (!disk) GTEST_SKIP() << "mounting a small file system needs root";
        const QString path = mountPoint.filePath("lesson.png");
        if (entry.existing) WriteFile(path, EarlierPicture());
        switch (entry.trouble) {
        case Trouble::Full: disk->LeaveFree(0); break;
        case Trouble::FourKilobytesFree: disk->LeaveFree(4096); break;
        case Trouble::ReadOnly: ASSERT_TRUE(disk->ReadOnly(true)); break;
        case Trouble::NotTheUsersFolder: break;
        }
        const std::map<QString, QByteArray> before = FolderContents(mountPoint.path());

        // another user's folder: the file system's root belongs to root, and the save is done
        // as nobody (for this thread's file access only)
        const auto asUser = entry.trouble == Trouble::NotTheUsersFolder ? 65534 : 0;
        setfsuid(static_cast<uid_t>(asUser));
        const bool saved = Menu().SavePictureTo(path);
        setfsuid(0);

        EXPECT_FALSE(saved) << entry.what;
        QMessageBox* error = SaveError();
        ASSERT_NE(error, nullptr) << entry.what;
        EXPECT_TRUE(error->text().contains(qt_error_string(entry.reason)))
            << entry.what << ": " << error->text().toStdString();
        error->close();
        EXPECT_EQ(FolderContents(mountPoint.path()), before) << entry.what;

        // with room again the same save replaces the old file with a whole picture
        if (entry.trouble == Trouble::ReadOnly) {
            ASSERT_TRUE(disk->ReadOnly(false));
        }
        QFile::remove(mountPoint.filePath("filler"));
        EXPECT_TRUE(Menu().SavePictureTo(path)) << entry.what;
        EXPECT_EQ(QImage(path).size(), PictureSize()) << entry.what;
        EXPECT_EQ(FolderContents(mountPoint.path()).size(), 1U) << entry.what;
    }
}

enum class Home { WithPictures, WithoutPictures, Missing, Unset };

struct StartCase {
    const char* what;
    Home home;
    const char* start;  // "home", "pictures" or "current"
};

// The dialog opens in ~/Pictures, else in the home folder, else in the current folder; where
// there is no home, it makes none, nor anything in "/", also when it closes with the window.
TEST(SaveDialog, StartsWhereTheUserHasAFolderAndMakesNone)
{
    const StartCase cases[] = {
        {"a home with a pictures folder", Home::WithPictures, "pictures"},
        {"a home without one", Home::WithoutPictures, "home"},
        {"HOME naming a folder that is not there", Home::Missing, "current"},
        {"HOME unset", Home::Unset, "current"},
    };
    const bool rootHadConfig = QFileInfo::exists("/.config");
    for (const StartCase& entry : cases) {
        const StartEnvironment environment;
        QTemporaryDir place;
        const QString home = place.filePath("home");
        const QString current = place.filePath("current");
        ASSERT_TRUE(QDir().mkpath(current));
        QDir::setCurrent(current);
        switch (entry.home) {
        case Home::WithPictures: ASSERT_TRUE(QDir().mkpath(home + "/Pictures")); break;
        case Home::WithoutPictures: ASSERT_TRUE(QDir().mkpath(home)); break;
        case Home::Missing: break;
        case Home::Unset: break;
        }
        if (entry.home == Home::Unset) {
            qunsetenv("HOME");
        } else {
            qputenv("HOME", QFile::encodeName(home + (entry.home == Home::Missing ? "/deeper/still" : "")));
        }
        const std::map<QString, QString> expected{
            {"pictures", home + "/Pictures"}, {"home", home}, {"current", current}};
        {
            MainWindow form;
            form.show();
            Control<QAction>(*form.menuBar(), "SavePicture")->trigger();
            auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("SavePictureDialog"));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->directory().absolutePath(), expected.at(entry.start)) << entry.what;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        if (entry.home == Home::Missing || entry.home == Home::Unset) {
            EXPECT_FALSE(QFileInfo::exists(home)) << entry.what << ": a home folder was made";
            EXPECT_EQ(QFileInfo::exists("/.config"), rootHadConfig) << entry.what << ": /.config was made";
        }
        EXPECT_TRUE(FolderContents(current).empty()) << entry.what;
    }
}


// A home folder that cannot be written (read-only, as on some lab machines) is no place to
// start saving: the dialog opens in the current folder. Needs a file system of its own (root).
TEST(SaveDialog, AHomeThatCannotBeWrittenIsPassedOver)
{
    const StartEnvironment environment;
    QTemporaryDir place;
    const QString home = place.filePath("home");
    const QString current = place.filePath("current");
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(current));
    const std::unique_ptr<SmallFileSystem> disk = SmallFileSystem::Make(home);
    if (disk == nullptr) GTEST_SKIP() << "a file system of the test's own needs root";
    ASSERT_TRUE(disk->ReadOnly(true));
    QDir::setCurrent(current);
    qputenv("HOME", QFile::encodeName(home));
    MainWindow form;
    form.show();
    Control<QAction>(*form.menuBar(), "SavePicture")->trigger();
    auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("SavePictureDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), current);
    QTest::keyClick(dialog, Qt::Key_Escape);
}

}  // namespace
