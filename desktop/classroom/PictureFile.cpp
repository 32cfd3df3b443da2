#include "desktop/classroom/PictureFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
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

// Writes every byte to the file, or fails with errno set.
bool WriteAll(int file, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(file, next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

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
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, target.format);
    if (!writer.write(image)) return writer.errorString();

    // For a file that is there but cannot be written, QSaveFile says only that; the system
    // says why (asked as the file would be opened: with the effective user).
    if (QFileInfo::exists(target.path) &&
        ::faccessat(AT_FDCWD, QFile::encodeName(target.path).constData(), W_OK, AT_EACCESS) != 0) {
        return SystemReason();
    }
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // The bytes go to the temporary file here rather than through the file's buffer: there a
    // disk that fills up part way through gave "Unknown error", and a failure in writing the
    // last bytes, which commit() does, went unnoticed and left a cut-off file in the old
    // one's place.
    if (!WriteAll(file.handle(), encoded)) return SystemReason();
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
