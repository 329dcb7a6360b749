#pragma once

#include <map>

#include "base/Text.h"
#include "server/Json.h"
#include "tests/support/RawConnection.h"

namespace luminar::server {

struct HttpReply {
    int status = 0;  ///< 0 when the connection broke.
    std::string body;
};

inline std::uint16_t PortOf(const std::string& baseUrl) {
    return static_cast<std::uint16_t>(std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1)));
}

/// One request on a connection of its own, such as ("POST /index.php/boot/top", form), from an address of loopback.
/// Each of the other `headers` ends in "\r\n".
inline HttpReply Exchange(std::uint16_t port, std::string_view target, std::string_view body = "",
                          std::string_view contentType = "application/x-www-form-urlencoded",
                          std::string_view headers = "", in_addr_t from = INADDR_LOOPBACK) {
    const std::string reply =
        RawConnection(port,
                      fmt::format("{} HTTP/1.1\r\nHost: lounge.test\r\nConnection: close\r\nContent-Type: {}\r\n"
                                  "{}Content-Length: {}\r\n\r\n{}",
                                  target, contentType, headers, body.size(), body),
                      from)
            .Read();
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos) return {};
    return {std::stoi(reply.substr(reply.find(' '))), reply.substr(headEnd + 4)};
}

/// A device that talks to the game server as the game does, keeping the id and the token that it is given.
struct ApiPlayer {
    std::uint16_t port = 0;
    std::string deviceId;
    int id = 0;
    std::string token;
    /// Whom a trusted proxy says it forwards the requests for, if anybody.
    std::string forwardedFor = {};

    /// `fields` is a JSON object of texts and numbers, which may also replace the common fields.
    std::string PostRaw(std::string_view path, const Json& fields = Json::object()) const {
        Json all{{"appid", deviceId}, {"appver", 13}, {"device", "Lounge Phone 7"}, {"mstver", 0}, {"tc", 0}};
        if (id != 0) all["userid"] = id;
        if (!token.empty()) all["token"] = token;
        all.update(fields);
        std::string form;
        for (const auto& [name, value] : all.items()) {
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            form += (form.empty() ? "" : "&") + name + '=' + EscapeFormValue(text);
        }
        const std::string headers = forwardedFor.empty() ? "" : fmt::format("X-Forwarded-For: {}\r\n", forwardedFor);
        return Exchange(port, fmt::format("POST /index.php/{}", path), form, "application/x-www-form-urlencoded", headers)
            .body;
    }

    Json Post(std::string_view path, const Json& fields = Json::object()) {
        Json answer = Json::parse(PostRaw(path, fields));
        token = answer["system"].value("token", token);
        if (answer.contains("user_data")) id = answer["user_data"]["id"];
        return answer;
    }

    int Code(std::string_view path, const Json& fields = Json::object()) {
        return Post(path, fields)["system"]["response"];
    }

    Json Boot() { return Post("boot/top"); }
};

}  // namespace luminar::server
