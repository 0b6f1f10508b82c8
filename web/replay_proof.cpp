/*
 * Decides whether a replay proves a registration. The checks run in order: read, name, replay on
 * the course, coverage of 36 holes, then stroke counts. The first failing check's sentence is
 * returned.
 */
#include "web/replay_proof.h"

#include <string_view>

#include "play/replay_check.h"
#include "play/replay_file.h"

QString ReplayProofError(const QByteArray& replayText, const NewScore& score,
                         const Course& course) {
    const ReplayRead read =
        DecodeReplay(std::string_view(replayText.constData(), replayText.size()));
    if (!read.replay) {
        return "The replay cannot be read: " + QString::fromStdString(read.reason) + ".";
    }
    // The list shows who played: a replay proves the round of the player it names.
    const QString player = QString::fromStdString(read.replay->name).trimmed();
    // The replay's name is trimmed, while the registration's name is compared as it stands.
    if (player != score.name) {
        return "The replay is a round of \"" + player + "\"; register it under that name.";
    }
    const ReplayVerdict verdict = VerifyReplay(*read.replay, course);
    if (!verdict.valid) {
        return "The replay does not play out as it claims: " +
               QString::fromStdString(verdict.reason) + ".";
    }
    const std::optional<SeriesStrokes> counts = ThirtySixHoleCounts(verdict);
    if (!counts) {
        return "The replay does not cover holes 1 to 36.";
    }
    // Only the first differing hole is reported, numbered from 1: index 4 is hole 5.
    for (int k = 0; k < static_cast<int>(counts->size()); ++k) {
        if ((*counts)[k] != score.score.strokes[k]) {
            return QString(
                       "The replay's counts differ from the code's: hole %1 took %2 "
                       "strokes in the replay and %3 in the code.")
                .arg(k + 1)
                .arg((*counts)[k])
                .arg(score.score.strokes[k]);
        }
    }
    // An empty text means the replay proves the score.
    return {};
}
