#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace luminar {

class ConnectJsonObject;

/// Sends each picture that waits for upload, once. One that the server does not accept goes on waiting.
Routine UploadPictures(Ref<ConnectJsonObject> connect);

}  // namespace luminar
