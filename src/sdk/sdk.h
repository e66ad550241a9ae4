// How the game reaches a service from outside: by its interface, as in Sdk<AnalyticsSdk>().LogEvent(...). Whoever
// builds the first scene installs one implementation of each, and they last for the run.
#pragma once

#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"

namespace korva {

template <class Service>
inline PerRun<std::shared_ptr<Service>> installedSdk;

template <class Service>
void InstallSdk(std::type_identity_t<std::shared_ptr<Service>> service) {
  installedSdk<Service> = std::move(service);
}

template <class Service>
bool HasSdk() {
  return *installedSdk<Service> != nullptr;
}

// Throws when none is installed.
template <class Service>
Service& Sdk() {
  if (!HasSdk<Service>()) throw std::logic_error("no " + TypeName(typeid(Service)) + " is installed");
  return **installedSdk<Service>;
}

}  // namespace korva
