#include "web/form_fields.h"

#include <QList>
#include <algorithm>

namespace {

QByteArray DecodeFormValue(QByteArray value) {
    value.replace('+', ' ');
    return QByteArray::fromPercentEncoding(value);
}

/// The value of parameter `name` in a header value such as `form-data; name="code"`.
QByteArray HeaderParameter(const QByteArray& value, QByteArrayView name) {
    for (const QByteArray& piece : value.split(';')) {
        const QByteArray parameter = piece.trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals > 0 && parameter.first(equals).trimmed().toLower() == name) {
            QByteArray text = parameter.sliced(equals + 1).trimmed();
            if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) {
                text = text.sliced(1, text.size() - 2);
            }
            return text;
        }
    }
    return {};
}

/// The field name of a part from its headers, or an empty text when it has none.
QByteArray PartName(QByteArrayView headers) {
    for (const QByteArray& line : headers.toByteArray().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().toLower() == "content-disposition") {
            return HeaderParameter(line.sliced(colon + 1).trimmed(), "name");
        }
    }
    return {};
}

}  // namespace

QHash<QByteArray, QByteArray> ParseFormFields(const QByteArray& body) {
    QHash<QByteArray, QByteArray> fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = DecodeFormValue(pair.left(equals < 0 ? pair.size() : equals));
        if (!name.isEmpty() && !fields.contains(name)) {
            fields.insert(name, equals < 0 ? QByteArray() : DecodeFormValue(pair.mid(equals + 1)));
        }
    }
    return fields;
}

std::optional<QHash<QByteArray, QByteArray>> ParseMultipartFields(const QByteArray& body,
                                                                  const QByteArray& contentType) {
    const QByteArray boundary = HeaderParameter(contentType, "boundary");
    if (boundary.isEmpty() || boundary.size() > 70) {
        return std::nullopt;
    }
    const QByteArray delimiter = "\r\n--" + boundary;
    // The first delimiter has no line end before it, unless a preamble comes first.
    const QByteArrayView first = QByteArrayView(delimiter).sliced(2);
    qsizetype at = first.size();
    if (!body.startsWith(first)) {
        const qsizetype found = body.indexOf(delimiter);
        if (found < 0) {
            return std::nullopt;
        }
        at = found + delimiter.size();
    }
    QHash<QByteArray, QByteArray> fields;
    while (true) {
        const QByteArrayView rest = QByteArrayView(body).sliced(at);
        if (rest.startsWith("--")) {
            return fields;  // the closing delimiter
        }
        if (!rest.startsWith("\r\n")) {
            return std::nullopt;
        }
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", at);
        if (headersEnd < 0) {
            return std::nullopt;
        }
        const qsizetype dataStart = headersEnd + 4;
        const qsizetype dataEnd = body.indexOf(delimiter, dataStart);
        if (dataEnd < 0) {
            return std::nullopt;
        }
        // A part without headers has its empty line right after the delimiter's line end.
        const qsizetype headersStart = std::min(at + 2, headersEnd);
        const QByteArray name =
            PartName(QByteArrayView(body).sliced(headersStart, headersEnd - headersStart));
        if (!name.isEmpty() && !fields.contains(name)) {
            fields.insert(name, body.sliced(dataStart, dataEnd - dataStart));
        }
        at = dataEnd + delimiter.size();
    }
}
