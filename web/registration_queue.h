#pragma once

#include <functional>
#include <vector>

#include "web/score_entry.h"
#include "web/score_store.h"

/// Gathers the registrations that arrive together (in one turn of the event loop) and commits
/// them in one transaction, so that one wait for the disk serves them all; each is answered
/// only once that commit has succeeded.
class RegistrationQueue {
public:
    using Done = std::function<void(const StoreOutcome&)>;

    explicit RegistrationQueue(ScoreStore& store) : store_(store) {}

    void Add(const NewScore& score, Done done);

private:
    void CommitPending();

    ScoreStore& store_;
    std::vector<NewScore> scores_;
    std::vector<Done> done_;
};
