/*
 * Gives every response code the same Japanese sentence; debug builds append a second line, such as
 * "Code:ERROR_COMMON".
 */
#include "client/ErrorText.h"

#include "base/EnumName.h"
#include "platform/Application.h"

namespace luminar {

std::string ErrorText(ResponseCode responseCode) {
    const std::string text = "エラーが発生しました。";
    return Application::IsDebugBuild() ? text + "\nCode:" + EnumName(responseCode) : text;
}

}  // namespace luminar
