#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "web/http_head.h"
#include "web/http_message.h"
#include "web/rate_limiter.h"
#include "web/registration_queue.h"
#include "web/replay_verifier.h"
#include "web/score_entry.h"

/// Answers every request of the score list: the page (GET and POST /), its style sheet and the
/// JSON API (GET /api/top, POST /api/scores). HEAD is answered as GET. A registration that
/// brings its replay is stored as verified once the replay, played again, gives the code's
/// counts.
class ScoreService {
public:
    ScoreService(ScoreStore& store, int rateLimitPerMinute);

    /// Answers through `reply`: at once, or for a registration once it is committed.
    void Handle(const HttpRequest& request, const AnswerCallback& reply);

    /// The request limits: the 4 KiB body of every request, and room for a replay in the two
    /// registrations (POST / and POST /api/scores).
    static RequestLimits Limits();

private:
    using Registered = std::function<HttpAnswer(const StoreOutcome&)>;
    using Refused = std::function<HttpAnswer(const QString& error, int status)>;

    /// The answer, or nothing when it comes later through `reply`.
    std::optional<HttpAnswer> Route(const HttpRequest& request, const AnswerCallback& reply);
    HttpAnswer ShowPage(const HttpRequest& request);
    std::optional<HttpAnswer> RegisterFromPage(const HttpRequest& request,
                                               const AnswerCallback& reply);
    HttpAnswer PageRegistered(const StoreOutcome& outcome, const NewScore& score);
    HttpAnswer ApiBest(const HttpRequest& request);
    std::optional<HttpAnswer> ApiRegister(const HttpRequest& request, const AnswerCallback& reply);
    HttpAnswer ApiRegistered(const StoreOutcome& outcome);
    /// Queues `score` for its commit, after proving it by `replay` when there is one; the
    /// answer comes through `reply`, made by `registered` or, for a replay that proves
    /// nothing, by `refused`. An answer at once when too many replays wait for their proof.
    std::optional<HttpAnswer> Register(NewScore score, const std::optional<QByteArray>& replay,
                                       const AnswerCallback& reply, const Registered& registered,
                                       const Refused& refused);
    HttpAnswer PageWithError(const QString& error, const QString& typedName,
                             const QString& typedCode, int status);
    /// The best 100, read again after this process registered a score that enters them or
    /// after a second (other processes may share the database); nullptr when the database
    /// fails.
    const std::vector<RankedScore>* Best();
    /// Reads the list again at the next page when a registration entered it.
    void ForgetListIfEntered(const StoreOutcome& outcome);

    ScoreStore& store_;
    RateLimiter limiter_;
    RegistrationQueue registrations_;
    ReplayVerifier verifier_;
    std::optional<std::vector<RankedScore>> best_;
    QByteArray plainRows_;  // the table rows of best_, none marked
    QByteArray plainPage_;  // the page without a message, made from best_
    std::chrono::steady_clock::time_point bestReadAt_;
};
