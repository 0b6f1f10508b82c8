#pragma once

#include <QByteArray>
#include <QString>

#include "course/hole.h"
#include "web/score_entry.h"

/// Whether a replay file's text proves a registration: the replay is read and played again on
/// `course` with the game's own core, and its counts of holes 1..36 must be exactly the code's,
/// played by the registration's name. The work is bounded by the core (36 holes, the stroke
/// limit, a most frames a stroke), so a hostile replay costs no more than an honest one.
/// Returns the reason as a sentence when it does not, an empty text when it does.
QString ReplayProofError(const QByteArray& replayText, const NewScore& score, const Course& course);
