#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <functional>

#include "course/hole.h"
#include "web/score_entry.h"

/// Plays replays again off the event loop, so that a verification never holds up the other
/// connections: proofs run on a pool of one thread per core and their verdicts come back on
/// the thread that asked. At most kMostWaitingProofs wait or run at once; past that a proof is
/// refused at once, so that a flood of replays cannot queue work without end.
class ReplayVerifier {
public:
    static constexpr int kMostWaitingProofs = 64;
    /// The reason of the proof (empty when the replay proves the score).
    using Done = std::function<void(const QString& error)>;

    ReplayVerifier();
    ~ReplayVerifier();
    ReplayVerifier(const ReplayVerifier&) = delete;
    ReplayVerifier& operator=(const ReplayVerifier&) = delete;

    /// Starts the proof of `score` by `replayText`; false when too many proofs are waiting.
    bool Verify(const QByteArray& replayText, const NewScore& score, Done done);

private:
    const Course course_;
    QThreadPool pool_;
    QObject receiver_;  // lives on the asking thread: verdicts are delivered through it
    int waiting_ = 0;
};
