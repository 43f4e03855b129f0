#pragma once

#include <string>
#include <vector>

#include "Client.h"

namespace shell {

/// The whole program; returns its exit status. `home` is the launcher's folder, with its trailing slash.
int run(const std::string& home, const std::vector<std::string>& arguments, const Client& client);

}  // namespace shell
