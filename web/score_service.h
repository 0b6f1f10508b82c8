#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "web/http_message.h"
#include "web/rate_limiter.h"
#include "web/registration_queue.h"
#include "web/score_entry.h"

/// Answers every request of the score list: the page (GET and POST /), its style sheet and the
/// JSON API (GET /api/top, POST /api/scores). HEAD is answered as GET.
class ScoreService {
public:
    ScoreService(ScoreStore& store, int rateLimitPerMinute);

    /// Answers through `reply`: at once, or for a registration once it is committed.
    void Handle(const HttpRequest& request, const AnswerCallback& reply);

private:
    /// The answer, or nothing when it comes later through `reply`.
    std::optional<HttpAnswer> Route(const HttpRequest& request, const AnswerCallback& reply);
    HttpAnswer ShowPage(const HttpRequest& request);
    std::optional<HttpAnswer> RegisterFromPage(const HttpRequest& request,
                                               const AnswerCallback& reply);
    HttpAnswer PageRegistered(const StoreOutcome& outcome, const NewScore& score);
    HttpAnswer ApiBest(const HttpRequest& request);
    std::optional<HttpAnswer> ApiRegister(const HttpRequest& request, const AnswerCallback& reply);
    HttpAnswer ApiRegistered(const StoreOutcome& outcome);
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
    std::optional<std::vector<RankedScore>> best_;
    QByteArray plainRows_;  // the table rows of best_, none marked
    QByteArray plainPage_;  // the page without a message, made from best_
    std::chrono::steady_clock::time_point bestReadAt_;
};
