/*
 * Resolves a data file's path by checking, in order, the absolute name itself, the program's
 * folder and the installed data folder.
 */
#include "adapters/data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "install_paths.h"

QString FindDataFile(const QString& programDir, const QString& name) {
    if (QFileInfo(name).isAbsolute()) return name;
    const QDir program(programDir);
    const QString beside = program.filePath(name);
    if (QFileInfo::exists(beside)) return beside;
    const QString installed = QDir(program.filePath(kDataDirFromProgram)).filePath(name);
    // cleanPath folds the '.' and '..' pieces of the joined path; the path beside the program is
    // returned as joined.
    if (QFileInfo::exists(installed)) return QDir::cleanPath(installed);
    return beside;
}

QString FindDataFile(const QString& name) {
    return FindDataFile(QCoreApplication::applicationDirPath(), name);
}
