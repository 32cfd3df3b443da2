#include "window/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <unistd.h>

namespace {

struct PictureSuffix {
    const char* suffix;
    const char* format;
};

constexpr std::array<PictureSuffix, 4> kPictureSuffixes{{
    {"png", "png"},
    {"jpg", "jpeg"},
    {"jpeg", "jpeg"},
    {"bmp", "bmp"},
}};

// The system's words for the last failed call's error.
QString SystemReason() { return qt_error_string(errno); }

}  // namespace

PictureTarget PictureTargetFor(const QString& chosen)
{
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    for (const PictureSuffix& known : kPictureSuffixes) {
        if (suffix == QLatin1String(known.suffix)) return {chosen, QByteArray(known.format)};
    }
    return {chosen + QStringLiteral(".png"), QByteArrayLiteral("png")};
}

QString WritePictureFile(const QImage& image, const PictureTarget& target)
{
    // For a file that is there but cannot be written, QSaveFile says only that; the system
    // says why.
    if (QFileInfo::exists(target.path) && ::access(QFile::encodeName(target.path).constData(), W_OK) != 0) {
        return SystemReason();
    }
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    QImageWriter writer(&file, target.format);
    const bool encoded = writer.write(image);
    // The image writer does not notice a write that failed; the file does.
    if (file.error() != QFileDevice::NoError) return file.errorString();
    if (!encoded) return writer.errorString();
    // The last bytes wait in the file's buffer; commit() would write them without noticing
    // a failure (a full disk then leaves a cut-off file in the old one's place), so they go
    // out here, and onto the disk.
    if (!file.flush()) return file.errorString();
    if (::fsync(file.handle()) != 0) return SystemReason();
    if (!file.commit()) return file.errorString();
    return {};
}

QString HomeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QFileInfo(home).isDir()) return {};
    return QDir::cleanPath(QDir(home).absolutePath());
}

QString SaveStartFolder()
{
    const QString home = HomeFolder();
    if (!home.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
        if (QFileInfo(home).isWritable()) return home;
    }
    return QDir::currentPath();
}

void KeepQtSettingsOnlyWhereTheUserHasAHome()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const bool makesOneFolderAtMost =
        !config.isEmpty() && !HomeFolder().isEmpty() && QFileInfo(QFileInfo(config).absolutePath()).isDir();
    const bool kept = QFileInfo(config).isDir() || makesOneFolderAtMost;
    // Nowhere: a path that is no folder and can never be made one, so that Qt's settings can
    // be neither read from nor written to it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kept ? config : QStringLiteral("/dev/null"));
}
