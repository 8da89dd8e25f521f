#include "com.hpp"

#include "failure.hpp"

namespace fernway::win32 {

ComApartment::ComApartment() {
  const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (FAILED(started))
    throw RunError(FailureKind::system, hresult_error("cannot start COM", started));
}

}  // namespace fernway::win32
