/*
 * Runs content types and bodies through Form::Parse and compares what comes out: an exact, ordered
 * list of fields where the body is well formed, in either encoding, and no form at all where it is
 * not.
 */
#include "server/http/Form.h"

#include <gtest/gtest.h>

namespace luminar::server {
namespace {

using namespace std::string_literals;

constexpr char URL_ENCODED[] = "application/x-www-form-urlencoded";
constexpr char MULTIPART[] = "multipart/form-data; boundary=\"XX\"";

std::optional<Form> Parse(std::string type, std::string body) {
    return Form::Parse({.headers = {{"content-type", std::move(type)}}, .body = std::move(body)});
}

TEST(Form, DecodesUrlEncodedFields) {
    // The empty piece between && makes no field, a bare name gets an empty value, and only the
    // first = splits, so name=x=y keeps x=y.
    const auto form = Parse(URL_ENCODED, "name=%E7%9F%B3+a%2Bb&&empty=&bare&name=x=y").value();
    EXPECT_EQ(form.fields, (NamedValues{{"name", "石 a+b"}, {"empty", ""}, {"bare", ""}, {"name", "x=y"}}));
    EXPECT_EQ(*form.Find("name"), "石 a+b");
    EXPECT_EQ(form.Find("other"), nullptr);
}

TEST(Form, KeepsEveryByteOfAMultipartFile) {
    // The s suffix keeps the NUL in the string. The --XX here does not start a line, so it must
    // not end the part.
    const std::string file = "\r\n\r\n\0--XX\xff\r\n"s;
    const auto form = Parse(MULTIPART,
                            "\r\n--XX\r\nContent-disposition: form-data; name=\"empty\"\r\n\r\n"
                            "\r\n--XX\r\nContent-Type: image/png\r\n"
                            "Content-Disposition: form-data; filename=\"a.png\"; name=\"icon\"\r\n\r\n" +
                                file + "\r\n--XX--\r\n");
    EXPECT_EQ(form.value().fields, (NamedValues{{"empty", ""}, {"icon", file}}));
}

TEST(Form, RefusesWhatIsMalformed) {
    std::string endless;
    // Each a=1& is well formed; the amount, 4000 bytes of them, is what must be refused.
    for (int i = 0; i < 1000; ++i) endless += "a=1&";
    const NamedValues cases = {
        {URL_ENCODED, "a=%4"},
        {URL_ENCODED, "a=%G0"},
        {URL_ENCODED, "a=%-1"},
        {URL_ENCODED, endless},
        {"application/json", "{}"},
        {"multipart/form-data", "--\r\n\r\n\r\n----"},
        {MULTIPART, ""},
        {MULTIPART, "--XX\r\nContent-Disposition: form-data; name=a\r\n\r\ncut short"},
        {MULTIPART, "--XX\r\nContent-Disposition: form-data\r\n\r\nnameless\r\n--XX--"},
    };
    for (const auto& [type, body] : cases) EXPECT_FALSE(Parse(type, body)) << type << " " << body;
}

}  // namespace
}  // namespace luminar::server
