/*
 * Answers every HTTP request of the score list. Route applies the per-address rate limit first and
 * then dispatches by path and method. Reads use a top list cached for at most a second, together
 * with its rendered rows and bare page. A registration is parsed and checked, and then passed to
 * Register. Register either queues the score for the store, or first has the replay played again
 * by the verifier, and it answers later through the reply callback. Page registrations end in a
 * 303 redirect to the list, while API registrations answer in JSON. A registration that can enter
 * the list drops the cache, so the next read fetches it again.
 */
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
constexpr int PayloadTooLarge = 413;
constexpr int UnsupportedMediaType = 415;
constexpr int TooManyRequests = 429;
constexpr int ServiceUnavailable = 503;
}  // namespace Status

// The number of rows read from the store, and the upper bound of the API's "limit" parameter.
constexpr int kListLength = 100;
// The cached list is served for up to a second after it was read, then read again, because other
// processes may write to the same database.
constexpr auto kListMaxAge = std::chrono::seconds(1);
const QString kUnavailable = "The score list cannot be reached right now. Please try again later.";

// "no-store" keeps every dynamic answer out of caches, because the list and the messages change
// with each registration.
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

// The page has no scripts or images, so "default-src 'none'" blocks everything except its own
// style sheet, and the form may post only back to this server.
HttpAnswer Html(const QByteArray& html, int status) {
    HttpAnswer answer = Answer(status, "text/html; charset=utf-8", html);
    answer.SetHeader("Content-Security-Policy",
                     "default-src 'none'; style-src 'self'; form-action 'self'; "
                     "base-uri 'none'; frame-ancestors 'none'");
    answer.SetHeader("Referrer-Policy", "no-referrer");
    return WithCommonHeaders(std::move(answer));
}

/// What a verified score could not be stored for: too many replays already wait for their
/// proof.
const QString kTooManyProofs =
    "Too many replays are being checked right now. Please try again in a moment.";

/// A body that only a replay may make larger than every other request's.
bool TooLargeWithoutReplay(const HttpRequest& request) {
    // Limits lets "/" and "/api/scores" accept bodies up to kMostRegistrationBytes, so that a
    // replay fits. A body without a replay is held to the ordinary maxBodyBytes again here.
    return request.body.size() > RequestLimits().maxBodyBytes;
}

QString TooLargeText() {
    return "A registration without a replay is at most " +
           QString::number(RequestLimits().maxBodyBytes) + " bytes.";
}

HttpAnswer PlainError(const QString& error, int status) {
    return WithCommonHeaders(Answer(status, "text/plain; charset=utf-8", error.toUtf8() + "\n"));
}

// A 405 answer carries an Allow header listing the methods the path accepts. The error text uses
// the same list.
HttpAnswer NotAllowed(bool api, const QByteArray& allow) {
    const QString error = "This address answers only " + QString::fromLatin1(allow) + ".";
    HttpAnswer answer = api ? JsonError(error, Status::MethodNotAllowed)
                            : PlainError(error, Status::MethodNotAllowed);
    answer.SetHeader("Allow", allow);
    return answer;
}

// Compares case-insensitively and accepts parameters after a ";". "Multipart/Form-Data;
// boundary=x" matches "multipart/form-data", but "multipart/form-datax" does not.
bool HasContentType(const HttpRequest& request, QByteArrayView type) {
    const QByteArray value = request.Value("content-type").trimmed().toLower();
    return value == type || value.startsWith(type.toByteArray() + ";");
}

/// HEAD reads what GET reads; the connection leaves the body out.
bool IsRead(const HttpRequest& request) {
    return request.method == "GET" || request.method == "HEAD";
}

}  // namespace

// The registration queue writes through the same store that the reads use.
ScoreService::ScoreService(ScoreStore& store, int rateLimitPerMinute)
    : store_(store), limiter_(rateLimitPerMinute), registrations_(store) {}

RequestLimits ScoreService::Limits() {
    RequestLimits limits;
    limits.largerBodies = {{"/", kMostRegistrationBytes}, {"/api/scores", kMostRegistrationBytes}};
    return limits;
}

void ScoreService::Handle(const HttpRequest& request, const AnswerCallback& reply) {
    // Route returns nothing when the answer will come later through reply, for example after a
    // queued commit or a replay check. In that case nothing is sent here.
    if (std::optional<HttpAnswer> answer = Route(request, reply)) {
        reply(std::move(*answer));
    }
}

std::optional<HttpAnswer> ScoreService::Route(const HttpRequest& request,
                                              const AnswerCallback& reply) {
    const QString& path = request.path;
    const bool api = path.startsWith("/api/");
    // The limit is checked before the path, so every request counts against it, including those
    // for unknown addresses and for the style sheet.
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
        // The style sheet is the one answer that may be cached, here for an hour, so it does not
        // get the no-store header from WithCommonHeaders.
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
    // The list is read again when there is no cached list, or when it is more than a second old.
    // After a failed read best_ is empty, so the next call tries again rather than serving old
    // rows.
    if (!best_ || now - bestReadAt_ > kListMaxAge) {
        std::optional<std::vector<StoredScore>> rows = store_.Best(kListLength);
        if (!rows) {
            best_.reset();
            return nullptr;
        }
        // The store returns the rows in order of total and id, and AssignDensePlaces gives them
        // their places. The rows and the bare page are rendered here once, and every plain GET
        // reuses them.
        best_ = AssignDensePlaces(std::move(*rows));
        // The id -1 marks no row.
        plainRows_ = RenderScoreRows(*best_, -1);
        plainPage_ = RenderScorePage(plainRows_, PageMessage{});
        bestReadAt_ = now;
    }
    return &*best_;
}

// For example, if the list is full and its last row has a total of 140, a new total of 140 sorts
// after every 140 already stored, so it stays outside the list. A new total of 139 enters the list
// and drops the cache. A list that is not yet full takes any new row.
void ScoreService::ForgetListIfEntered(const StoreOutcome& outcome) {
    // A new row comes after every row of its total, so it enters only with a lower total than
    // the last row of a full list; below the list no place in it changes.
    // A code registered before may just have been proven by its replay.
    if (outcome.kind == StoreOutcome::Kind::AlreadyThere && outcome.entry.entry.verified) {
        // A replay may have just set "verified" on a row that was already stored. The list is
        // dropped so that the row's badge appears.
        best_.reset();
    }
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
    // The outer optional is empty when the database failed, and the inner one is empty when no row
    // has that id. A "registered" value that is not a number skips the lookup and shows the plain
    // page without a message.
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
        // Only the place, a number, goes through arg. The name is concatenated below, so a "%1"
        // inside it is never replaced.
        const QString where =
            inList ? QString("It holds place %1.").arg(ranked.place)
                   : QString("It holds place %1, outside the top 100 for now.").arg(ranked.place);
        // "again" is set by PageRegistered when the code was stored before. The name in the
        // message is then the one from the first registration.
        message.notice =
            query.hasQueryItem("again")
                ? "This score code was registered before, by " + ranked.entry.name + ". " + where
                : "Your score of " + QString::number(ranked.entry.total) + " is registered. " +
                      where;
        // The marked rows are rendered only when the row is inside the cached list. A score
        // outside the list gets its notice but no highlighted row.
        if (inList) {
            markedRows = RenderScoreRows(*best, id);
            rows = &markedRows;
        }
    }
    return Html(RenderScorePage(*rows, message), Status::Ok);
}

// Puts the typed name and code back into the form, together with the error, above the cached list.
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
    // The page's form sends multipart, so that it can carry a replay file; a form of its own
    // may still send the two texts url-encoded.
    std::optional<QHash<QByteArray, QByteArray>> parsed;
    // Any other content type, or a body that the multipart parser refuses, gives a 415 with the
    // page.
    if (HasContentType(request, "multipart/form-data")) {
        parsed = ParseMultipartFields(request.body, request.Value("content-type"));
    } else if (HasContentType(request, "application/x-www-form-urlencoded")) {
        parsed = ParseFormFields(request.body);
    }
    if (!parsed) {
        return PageWithError("The form was sent in a way this page does not read.", {}, {},
                             Status::UnsupportedMediaType);
    }
    const QHash<QByteArray, QByteArray>& fields = *parsed;
    const QByteArray name = fields.value("name");
    const QByteArray code = fields.value("code");
    const CheckedRegistration checked = CheckRegistration(name, code);
    if (!checked.score) {
        return PageWithError(checked.error, QString::fromUtf8(name), QString::fromUtf8(code),
                             Status::BadRequest);
    }
    const NewScore score = *checked.score;
    // A file input left empty sends an empty part.
    const QByteArray replay = fields.value("replay");
    // Only a registration without a replay is held to the small limit. A registration with a
    // replay may use the larger room that Limits grants.
    if (replay.isEmpty() && TooLargeWithoutReplay(request)) {
        return PageWithError(TooLargeText(), {}, {}, Status::PayloadTooLarge);
    }
    // The lambdas capture the score by value, because they run after this request's parsing has
    // returned.
    return Register(
        score, replay.isEmpty() ? std::nullopt : std::optional(replay), reply,
        [this, score](const StoreOutcome& outcome) { return PageRegistered(outcome, score); },
        [this, score](const QString& error, int status) {
            return PageWithError(error, score.name, score.code, status);
        });
}

// Without a replay, the score is queued at once and the answer arrives through reply. With a
// replay, verified is set first and the score is queued only if the verifier reports an empty
// error. A replay that fails the check is answered through refused with a 400, and nothing is
// stored.
std::optional<HttpAnswer> ScoreService::Register(NewScore score,
                                                 const std::optional<QByteArray>& replay,
                                                 const AnswerCallback& reply,
                                                 const Registered& registered,
                                                 const Refused& refused) {
    if (!replay) {
        registrations_.Add(score, [reply, registered](const StoreOutcome& outcome) {
            reply(registered(outcome));
        });
        return std::nullopt;
    }
    score.verified = true;
    const bool started = verifier_.Verify(
        *replay, score, [this, score, reply, registered, refused](const QString& error) {
            if (!error.isEmpty()) {
                reply(refused(error, Status::BadRequest));
                return;
            }
            registrations_.Add(score, [reply, registered](const StoreOutcome& outcome) {
                reply(registered(outcome));
            });
        });
    // When Verify cannot start because too many replays wait, the answer is given at once, with a
    // Retry-After of one second.
    if (!started) {
        HttpAnswer answer = refused(kTooManyProofs, Status::ServiceUnavailable);
        answer.SetHeader("Retry-After", "1");
        return answer;
    }
    return std::nullopt;
}

HttpAnswer ScoreService::PageRegistered(const StoreOutcome& outcome, const NewScore& score) {
    // A failed commit shows the form again with the visitor's name and code, so they can resend
    // them.
    if (outcome.kind == StoreOutcome::Kind::Failed) {
        return PageWithError(kUnavailable, score.name, score.code, Status::ServiceUnavailable);
    }
    ForgetListIfEntered(outcome);
    // Post/redirect/get: reloading the page that follows never sends the form again.
    const QByteArray id = QByteArray::number(outcome.entry.entry.id);
    // The 303 answer has no content type or body. Only its Location matters.
    HttpAnswer answer = WithCommonHeaders(Answer(Status::SeeOther, {}, {}));
    // For example, id 42 with an AlreadyThere outcome gives "/?registered=42&again=1#score-42".
    // ShowPage reads the query, and the fragment scrolls to the row that AppendRow gave the id
    // "score-42".
    answer.SetHeader("Location",
                     "/?registered=" + id +
                         (outcome.kind == StoreOutcome::Kind::AlreadyThere ? "&again=1" : "") +
                         "#score-" + id);
    return answer;
}

HttpAnswer ScoreService::ApiBest(const HttpRequest& request) {
    // For example, "limit=0", "limit=101" and "limit=abc" each give a 400. "limit=10" on a list of
    // three rows returns three rows.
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
    // JSON is the only body this address reads, and any other content type gives a 415.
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
    // Both fields must be JSON strings. A number given as "code", for example, is refused.
    if (!object.value("name").isString() || !object.value("code").isString()) {
        return JsonError("The body needs the texts \"name\" and \"code\".", Status::BadRequest);
    }
    const QString name = object.value("name").toString();
    // A lone surrogate (a JSON escape such as \ud800) is no character; turned into UTF-8 it
    // would be stored as "?".
    if (!name.isValidUtf16()) {
        return JsonError("The name is not valid text.", Status::BadRequest);
    }
    std::optional<QByteArray> replay;
    // A "replay" that is present must be an object. When it is absent, the small body limit
    // applies again.
    if (object.contains("replay")) {
        if (!object.value("replay").isObject()) {
            return JsonError("\"replay\" must be the replay file's JSON object.",
                             Status::BadRequest);
        }
        // Written out again as the file text the game's reader takes; numbers keep their
        // shortest exact form, so every float reads back bit for bit.
        replay = QJsonDocument(object.value("replay").toObject()).toJson(QJsonDocument::Compact);
    } else if (TooLargeWithoutReplay(request)) {
        return JsonError(TooLargeText(), Status::PayloadTooLarge);
    }
    // The name and the code are converted to UTF-8, so the API and the page form pass the same
    // bytes to CheckRegistration.
    const CheckedRegistration checked =
        CheckRegistration(name.toUtf8(), object.value("code").toString().toUtf8());
    if (!checked.score) {
        return JsonError(checked.error, Status::BadRequest);
    }
    return Register(
        *checked.score, replay, reply,
        [this](const StoreOutcome& outcome) { return ApiRegistered(outcome); },
        [](const QString& error, int status) { return JsonError(error, status); });
}

// 201 means the code was stored now, and 200 means it was stored before. In both cases the body is
// the stored entry.
HttpAnswer ScoreService::ApiRegistered(const StoreOutcome& outcome) {
    if (outcome.kind == StoreOutcome::Kind::Failed) {
        return JsonError(kUnavailable, Status::ServiceUnavailable);
    }
    ForgetListIfEntered(outcome);
    // A code counts once: registering it again answers with the first registration.
    return Json(ScoreToJson(outcome.entry),
                outcome.kind == StoreOutcome::Kind::Added ? Status::Created : Status::Ok);
}
