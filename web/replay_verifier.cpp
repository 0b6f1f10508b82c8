#include "web/replay_verifier.h"

#include <QMetaObject>
#include <QThread>
#include <algorithm>

#include "course/catalogue.h"
#include "web/replay_proof.h"

ReplayVerifier::ReplayVerifier() : course_(BuildCourse()) {
    pool_.setMaxThreadCount(std::max(QThread::idealThreadCount(), 1));
}

ReplayVerifier::~ReplayVerifier() {
    // The proofs read the course; the verdicts of the ones still running go nowhere.
    pool_.clear();
    pool_.waitForDone();
}

bool ReplayVerifier::Verify(const QByteArray& replayText, const NewScore& score, Done done) {
    if (waiting_ >= kMostWaitingProofs) {
        return false;
    }
    ++waiting_;
    pool_.start([this, replayText, score, done = std::move(done)] {
        QString error = ReplayProofError(replayText, score, course_);
        // The destructor waits for every running proof, so the receiver outlives this call.
        QMetaObject::invokeMethod(
            &receiver_,
            [this, error = std::move(error), done] {
                --waiting_;
                done(error);
            },
            Qt::QueuedConnection);
    });
    return true;
}
