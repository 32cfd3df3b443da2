#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Saving the picture to a file the user chose, without ever damaging a file that was there.

// The file that a chosen name saves to, and the image format it is written in.
struct PictureTarget {
    QString path;
    QByteArray format;  // "png", "jpeg" or "bmp"
};

// The format follows the name's suffix, in any case: .png, .jpg or .jpeg, .bmp. A name
// without one of those suffixes gets ".png" added ("lesson" and "notes.txt" become
// "lesson.png" and "notes.txt.png").
PictureTarget PictureTargetFor(const QString& chosen);

// Writes the image to the file through a temporary file beside it, which takes the file's
// place only when the whole image is written and on the disk. On any failure the file that
// was there stays as it was, nothing else is left behind, and the result is the system's
// reason ("No space left on device", "Permission denied", "Read-only file system", ...).
// An empty result: the file is written.
QString WritePictureFile(const QImage& image, const PictureTarget& target);

// The home folder: HOME where it names a folder that exists, else empty. (Qt takes "/" for
// an unset HOME; here that is no home.)
QString HomeFolder();

// The folder the Save dialog starts in: the user's pictures folder where it exists, else the
// home folder where it exists and can be written, else the current folder.
QString SaveStartFolder();

// Qt's file dialog keeps what it remembers (the folders visited, its view) in Qt's settings
// file in the user's configuration folder, and makes that folder, with every folder above it
// that is missing, when the dialog closes. Where the configuration folder is missing and
// making it would make more than the one folder in an existing home (HOME unset, or naming a
// folder that does not exist), Qt's settings are kept nowhere: no folder is made that the
// user did not ask for. Decided anew at each call, before the dialog is made.
void KeepQtSettingsOnlyWhereTheUserHasAHome();
