/*
 * Returns the build tree's game if that is executable, else the path beside the editor, without
 * testing that one.
 */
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

}  // namespace tw::editor
