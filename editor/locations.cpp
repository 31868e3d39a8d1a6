#include "editor/locations.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tw::editor {

QString gameProgram() {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString built = dir + "/../app/tallowin";
    if (QFileInfo(built).isExecutable()) return QFileInfo(built).canonicalFilePath();
    return dir + "/tallowin";
}

QString helpFile() {
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {dir + "/Tallowin.hlp", dir + "/../share/tallowin/help/Tallowin.hlp",
                                     QStringLiteral(TALLOWIN_HELP_DIR "/Tallowin.hlp")})
        if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).canonicalFilePath();
    return {};
}

}  // namespace tw::editor
