/*
 * Builds, but does not create, the game's folder under Qt's generic data location.
 */
#include "adapters/game_data_folder.h"

#include <QStandardPaths>

QString GameDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/Dolvarn/Quelvane";
}
