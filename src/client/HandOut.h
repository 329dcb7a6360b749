#pragma once

namespace luminar {

class MyJsonObject;

/// Gives each block of a successful answer to whoever owns that data. An owner whose block is missing stays as it is.
/// Throws at the first block that cannot be read.
void HandOut(const MyJsonObject& answer);

}  // namespace luminar
