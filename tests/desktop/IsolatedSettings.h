#pragma once

#include <QSettings>
#include <QTemporaryDir>

// The program's settings (the zoom) in a folder of this process's own, removed when it
// ends: a test starts from the settings of a first start and leaves the user's alone.
class IsolatedSettings {
public:
    IsolatedSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

private:
    QTemporaryDir folder_;
};
