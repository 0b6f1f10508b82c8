#pragma once

#include <QByteArray>
#include <QHash>
#include <optional>

/// The fields of an application/x-www-form-urlencoded body, as raw bytes: the name's UTF-8 is
/// checked by whoever reads it, not repaired here.
QHash<QByteArray, QByteArray> ParseFormFields(const QByteArray& body);

/// The fields of a multipart/form-data body by their names, a file's bytes as they came (the
/// first field of a name wins), or nothing when the body does not follow the boundary that
/// `contentType` names.
std::optional<QHash<QByteArray, QByteArray>> ParseMultipartFields(const QByteArray& body,
                                                                  const QByteArray& contentType);
