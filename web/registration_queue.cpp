/*
 * Batches registrations added in one turn of the event loop and registers them in a single store
 * call, answering each one with its own outcome.
 */
#include "web/registration_queue.h"

#include <QTimer>

void RegistrationQueue::Add(const NewScore& score, Done done) {
    if (scores_.empty()) {
        // Runs once the requests that are already readable have been read.
        QTimer::singleShot(0, [this] { CommitPending(); });
    }
    scores_.push_back(score);
    done_.push_back(std::move(done));
}

void RegistrationQueue::CommitPending() {
    const std::vector<NewScore> scores = std::move(scores_);
    const std::vector<Done> done = std::move(done_);
    // The members are cleared after the move, so the next Add sees them empty and schedules a
    // fresh commit.
    scores_.clear();
    done_.clear();
    const std::vector<StoreOutcome> outcomes = store_.Register(scores);
    for (size_t i = 0; i < done.size(); ++i) {
        // Outcomes are matched to callbacks by position.
        done[i](outcomes[i]);
    }
}
