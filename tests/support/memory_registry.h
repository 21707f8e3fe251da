#pragma once
// Both registry roots held in memory for as long as a test lives, so its
// settings never reach a file and never leak into the next test.
#include <memory>

#include "platform/registry/registry.h"
#include "platform/registry/registrystore.h"

namespace zelvo::test {

struct MemoryRegistries {
  MemoryRegistries() {
    registry::setRegistryStore(registry::Root::LocalMachine, std::make_shared<registry::MemoryRegistryStore>());
    registry::setRegistryStore(registry::Root::CurrentUser, std::make_shared<registry::MemoryRegistryStore>());
  }
  ~MemoryRegistries() {
    registry::setRegistryStore(registry::Root::LocalMachine, nullptr);
    registry::setRegistryStore(registry::Root::CurrentUser, nullptr);
  }
  MemoryRegistries(const MemoryRegistries&) = delete;
  MemoryRegistries& operator=(const MemoryRegistries&) = delete;
};

}  // namespace zelvo::test
