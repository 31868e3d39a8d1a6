/*
 * Tries a fixed list of places in order and returns the first that exists, made absolute so that a
 * later change of working directory does not spoil the result.
 */
#include "ui/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace tw {

QString dataFile(const QString& relative) {
    // "help/Tallowin.hlp" gives "Tallowin.hlp"; the first two candidates drop the folder, the
    // others keep it.
    const QString name = QFileInfo(relative).fileName();
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString source = QStringLiteral(TALLOWIN_SOURCE_DIR);
    const QStringList candidates{
        name,
        programDir + '/' + name,
        programDir + QStringLiteral("/../share/tallowin/") + relative,
        source + '/' + relative,
        source + QStringLiteral("/assets/") + relative,
    };
    for (const QString& path : candidates)
        if (QFileInfo::exists(path)) return QFileInfo(path).absoluteFilePath();
    return {};
}

}  // namespace tw
