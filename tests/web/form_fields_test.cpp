// The page form's bodies: url-encoded texts and multipart parts with a replay file.
#include "web/form_fields.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kType = "multipart/form-data; boundary=----b7";

TEST(MultipartFields, ReadsThePartsABrowserSends) {
    const QByteArray body =
        "------b7\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nAnn\r\n"
        "------b7\r\nContent-Disposition: form-data; name=\"code\"\r\n\r\n0123\r\n"
        "------b7\r\nContent-Disposition: form-data; name=\"replay\"; filename=\"r.json\"\r\n"
        "Content-Type: application/json\r\n\r\n{\"a\":\r\n\r\n1}\r\n"
        "------b7\r\nContent-Disposition: form-data; name=\"name\"\r\n\r\nSecond\r\n"
        "------b7--\r\n";
    const auto fields = ParseMultipartFields(body, kType);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->value("name"), "Ann");  // the first of a name wins
    EXPECT_EQ(fields->value("code"), "0123");
    EXPECT_EQ(fields->value("replay"), "{\"a\":\r\n\r\n1}");  // a file's bytes as they came
}

TEST(MultipartFields, AcceptsAQuotedBoundaryAPreambleAndAnEmptyFile) {
    const QByteArray body =
        "ignored\r\n--x y\r\nContent-Disposition: form-data; name=\"replay\"; filename=\"\"\r\n"
        "\r\n\r\n--x y\r\n\r\nno headers\r\n--x y--";
    const auto fields = ParseMultipartFields(body, "multipart/form-data; BOUNDARY=\"x y\"");
    ASSERT_TRUE(fields);
    EXPECT_TRUE(fields->contains("replay"));
    EXPECT_EQ(fields->value("replay"), "");
    EXPECT_EQ(fields->size(), 1);
}

TEST(MultipartFields, RefusesBodiesThatBreakTheBoundary) {
    const struct {
        const char* label;
        QByteArray body;
        QByteArray type;
    } cases[] = {
        {"no boundary named", "------b7--", "multipart/form-data"},
        {"boundary of 71 characters", "--" + QByteArray(71, 'a') + "--",
         "multipart/form-data; boundary=" + QByteArray(71, 'a')},
        {"no delimiter", "name=Ann", kType},
        {"no closing delimiter", "------b7\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx",
         kType},
        {"headers never end", "------b7\r\nContent-Disposition: form-data", kType},
        {"junk after a delimiter", "------b7junk\r\n\r\nx\r\n------b7--", kType},
        {"empty body", "", kType},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ParseMultipartFields(c.body, c.type)) << c.label;
    }
}

}  // namespace
