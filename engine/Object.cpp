/*
 * Numbers engine objects as they are constructed, counting from 1.
 */
#include "engine/Object.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

} // namespace engine
