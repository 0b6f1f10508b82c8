#include "web/score_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <algorithm>

#include "web/dense_places.h"
#include "web/form_fields.h"
#include "web/registration.h"
#include "web/score_json.h"
#include "web/score_page.h"
#include "web/score_store.h"

namespace {

namespace Status {
constexpr int Ok = 200;
constexpr int Created = 201;
constexpr int SeeOther = 303;
constexpr int BadRequest = 400;
constexpr int NotFound = 404;
constexpr int MethodNotAllowed = 405;
constexpr int UnsupportedMediaType = 415;
constexpr int TooManyRequests = 429;
constexpr int ServiceUnavailable = 503;
}  // namespace Status

constexpr int kListLength = 100;
constexpr auto kListMaxAge = std::chrono::seconds(1);
const QString kUnavailable = "The score list cannot be reached right now. Please try again later.";

HttpAnswer WithCommonHeaders(HttpAnswer answer) {
    answer.SetHeader("X-Content-Type-Options", "nosniff");
    answer.SetHeader("Cache-Control", "no-store");
    return answer;
}

HttpAnswer Answer(int status, const QByteArray& type, const QByteArray& body) {
    HttpAnswer answer;
    answer.status = status;
    answer.contentType = type;
    answer.body = body;
    return answer;
}

HttpAnswer Json(const QJsonObject& object, int status) {
    return WithCommonHeaders(
        Answer(status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

HttpAnswer JsonError(const QString& error, int status) {
    return Json(QJsonObject{{"error", error}}, status);
}

HttpAnswer Html(const QByteArray& html, int status) {
    HttpAnswer answer = Answer(status, "text/html; charset=utf-8", html);
    answer.SetHeader("Content-Security-Policy",
                     "default-src 'none'; style-src 'self'; form-action 'self'; "
                     "base-uri 'none'; frame-ancestors 'none'");
    answer.SetHeader("Referrer-Policy", "no-referrer");
    return WithCommonHeaders(std::move(answer));
}

HttpAnswer PlainError(const QString& error, int status) {
    return WithCommonHeaders(Answer(status, "text/plain; charset=utf-8", error.toUtf8() + "\n"));
}

HttpAnswer NotAllowed(bool api, const QByteArray& allow) {
    const QString error = "This address answers only " + QString::fromLatin1(allow) + ".";
    HttpAnswer answer = api ? JsonError(error, Status::MethodNotAllowed)
                            : PlainError(error, Status::MethodNotAllowed);
    answer.SetHeader("Allow", allow);
    return answer;
}

bool HasContentType(const HttpRequest& request, QByteArrayView type) {
    const QByteArray value = request.Value("content-type").trimmed().toLower();
    return value == type || value.startsWith(type.toByteArray() + ";");
}

/// HEAD reads what GET reads; the connection leaves the body out.
bool IsRead(const HttpRequest& request) {
    return request.method == "GET" || request.method == "HEAD";
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, int rateLimitPerMinute)
    : store_(store), limiter_(rateLimitPerMinute), registrations_(store) {}

void ScoreService::Handle(const HttpRequest& request, const AnswerCallback& reply) {
    if (std::optional<HttpAnswer> answer = Route(request, reply)) {
        reply(std::move(*answer));
    }
}

std::optional<HttpAnswer> ScoreService::Route(const HttpRequest& request,
                                              const AnswerCallback& reply) {
    const QString& path = request.path;
    const bool api = path.startsWith("/api/");
    if (!limiter_.Allow(request.remoteAddress, std::chrono::steady_clock::now())) {
        const QString error = "Too many requests from your address. Please wait a moment.";
        HttpAnswer answer = api ? JsonError(error, Status::TooManyRequests)
                                : PlainError(error, Status::TooManyRequests);
        answer.SetHeader("Retry-After", QByteArray::number(limiter_.SecondsUntilNextRequest()));
        return answer;
    }
    const bool post = request.method == "POST";
    if (path == "/") {
        if (IsRead(request)) {
            return ShowPage(request);
        }
        if (post) {
            return RegisterFromPage(request, reply);
        }
        return NotAllowed(false, "GET, HEAD, POST");
    }
    if (path == "/style.css") {
        if (!IsRead(request)) {
            return NotAllowed(false, "GET, HEAD");
        }
        HttpAnswer answer = Answer(Status::Ok, "text/css; charset=utf-8", ScorePageStyle());
        answer.SetHeader("X-Content-Type-Options", "nosniff");
        answer.SetHeader("Cache-Control", "max-age=3600");
        return answer;
    }
    if (path == "/api/top") {
        return IsRead(request) ? ApiBest(request) : NotAllowed(true, "GET, HEAD");
    }
    if (path == "/api/scores") {
        if (post) {
            return ApiRegister(request, reply);
        }
        return NotAllowed(true, "POST");
    }
    return api ? JsonError("There is nothing at this address.", Status::NotFound)
               : PlainError("There is nothing at this address.", Status::NotFound);
}

const std::vector<RankedScore>* ScoreService::Best() {
    const auto now = std::chrono::steady_clock::now();
    if (!best_ || now - bestReadAt_ > kListMaxAge) {
        std::optional<std::vector<StoredScore>> rows = store_.Best(kListLength);
        if (!rows) {
            best_.reset();
            return nullptr;
        }
        best_ = AssignDensePlaces(std::move(*rows));
        plainRows_ = RenderScoreRows(*best_, -1);
        plainPage_ = RenderScorePage(plainRows_, PageMessage{});
        bestReadAt_ = now;
    }
    return &*best_;
}

void ScoreService::ForgetListIfEntered(const StoreOutcome& outcome) {
    // A new row comes after every row of its total, so it enters only with a lower total than
    // the last row of a full list; below the list no place in it changes.
    if (outcome.kind == StoreOutcome::Kind::Added &&
        (!best_ || static_cast<int>(best_->size()) < kListLength ||
         outcome.entry.entry.total < best_->back().entry.total)) {
        best_.reset();
    }
}

HttpAnswer ScoreService::ShowPage(const HttpRequest& request) {
    const std::vector<RankedScore>* best = Best();
    if (!best) {
        return PlainError(kUnavailable, Status::ServiceUnavailable);
    }
    const QUrlQuery& query = request.query;
    if (!query.hasQueryItem("registered")) {
        return Html(plainPage_, Status::Ok);
    }
    // Back from a registration: say where the score stands and mark its row. The rows made
    // with the list serve unless that row is among them.
    PageMessage message;
    const QByteArray* rows = &plainRows_;
    QByteArray markedRows;
    bool ok = false;
    const qint64 id = query.queryItemValue("registered").toLongLong(&ok);
    const std::optional<std::optional<RankedScore>> found =
        ok ? store_.ById(id) : std::optional<std::optional<RankedScore>>(std::nullopt);
    if (ok && !found) {
        return PlainError(kUnavailable, Status::ServiceUnavailable);
    }
    if (ok && *found) {
        const RankedScore& ranked = **found;
        const bool inList = std::any_of(best->begin(), best->end(), [id](const RankedScore& row) {
            return row.entry.id == id;
        });
        const QString where =
            inList ? QString("It holds place %1.").arg(ranked.place)
                   : QString("It holds place %1, outside the top 100 for now.").arg(ranked.place);
        message.notice =
            query.hasQueryItem("again")
                ? "This score code was registered before, by " + ranked.entry.name + ". " + where
                : "Your score of " + QString::number(ranked.entry.total) + " is registered. " +
                      where;
        if (inList) {
            markedRows = RenderScoreRows(*best, id);
            rows = &markedRows;
        }
    }
    return Html(RenderScorePage(*rows, message), Status::Ok);
}

HttpAnswer ScoreService::PageWithError(const QString& error, const QString& typedName,
                                       const QString& typedCode, int status) {
    const std::vector<RankedScore>* best = Best();
    if (!best) {
        return PlainError(kUnavailable, Status::ServiceUnavailable);
    }
    PageMessage message;
    message.error = error;
    message.typedName = typedName;
    message.typedCode = typedCode;
    return Html(RenderScorePage(plainRows_, message), status);
}

std::optional<HttpAnswer> ScoreService::RegisterFromPage(const HttpRequest& request,
                                                         const AnswerCallback& reply) {
    if (!HasContentType(request, "application/x-www-form-urlencoded")) {
        return PageWithError("The form was sent in a way this page does not read.", {}, {},
                             Status::UnsupportedMediaType);
    }
    const QHash<QByteArray, QByteArray> fields = ParseFormFields(request.body);
    const QByteArray name = fields.value("name");
    const QByteArray code = fields.value("code");
    const CheckedRegistration checked = CheckRegistration(name, code);
    if (!checked.score) {
        return PageWithError(checked.error, QString::fromUtf8(name), QString::fromUtf8(code),
                             Status::BadRequest);
    }
    const NewScore score = *checked.score;
    registrations_.Add(score, [this, reply, score](const StoreOutcome& outcome) {
        reply(PageRegistered(outcome, score));
    });
    return std::nullopt;
}

HttpAnswer ScoreService::PageRegistered(const StoreOutcome& outcome, const NewScore& score) {
    if (outcome.kind == StoreOutcome::Kind::Failed) {
        return PageWithError(kUnavailable, score.name, score.code, Status::ServiceUnavailable);
    }
    ForgetListIfEntered(outcome);
    // Post/redirect/get: reloading the page that follows never sends the form again.
    const QByteArray id = QByteArray::number(outcome.entry.entry.id);
    HttpAnswer answer = WithCommonHeaders(Answer(Status::SeeOther, {}, {}));
    answer.SetHeader("Location",
                     "/?registered=" + id +
                         (outcome.kind == StoreOutcome::Kind::AlreadyThere ? "&again=1" : "") +
                         "#score-" + id);
    return answer;
}

HttpAnswer ScoreService::ApiBest(const HttpRequest& request) {
    int limit = kListLength;
    const QUrlQuery& query = request.query;
    if (query.hasQueryItem("limit")) {
        bool ok = false;
        limit = query.queryItemValue("limit").toInt(&ok);
        if (!ok || limit < 1 || limit > kListLength) {
            return JsonError("limit must be a whole number from 1 to 100.", Status::BadRequest);
        }
    }
    const std::vector<RankedScore>* best = Best();
    if (!best) {
        return JsonError(kUnavailable, Status::ServiceUnavailable);
    }
    QJsonArray scores;
    for (int i = 0; i < limit && i < static_cast<int>(best->size()); ++i) {
        scores.append(ScoreToJson((*best)[i]));
    }
    return Json(QJsonObject{{"scores", scores}}, Status::Ok);
}

std::optional<HttpAnswer> ScoreService::ApiRegister(const HttpRequest& request,
                                                    const AnswerCallback& reply) {
    if (!HasContentType(request, "application/json")) {
        return JsonError("Send the registration as application/json.",
                         Status::UnsupportedMediaType);
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return JsonError("The body is not a JSON object.", Status::BadRequest);
    }
    const QJsonObject object = document.object();
    if (!object.value("name").isString() || !object.value("code").isString()) {
        return JsonError("The body needs the texts \"name\" and \"code\".", Status::BadRequest);
    }
    const QString name = object.value("name").toString();
    // A lone surrogate (a JSON escape such as \ud800) is no character; turned into UTF-8 it
    // would be stored as "?".
    if (!name.isValidUtf16()) {
        return JsonError("The name is not valid text.", Status::BadRequest);
    }
    const CheckedRegistration checked =
        CheckRegistration(name.toUtf8(), object.value("code").toString().toUtf8());
    if (!checked.score) {
        return JsonError(checked.error, Status::BadRequest);
    }
    registrations_.Add(*checked.score, [this, reply](const StoreOutcome& outcome) {
        reply(ApiRegistered(outcome));
    });
    return std::nullopt;
}

HttpAnswer ScoreService::ApiRegistered(const StoreOutcome& outcome) {
    if (outcome.kind == StoreOutcome::Kind::Failed) {
        return JsonError(kUnavailable, Status::ServiceUnavailable);
    }
    ForgetListIfEntered(outcome);
    // A code counts once: registering it again answers with the first registration.
    return Json(ScoreToJson(outcome.entry),
                outcome.kind == StoreOutcome::Kind::Added ? Status::Created : Status::Ok);
}
