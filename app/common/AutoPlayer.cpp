#include "app/common/AutoPlayer.h"

namespace sinkshot {

void AutoPlayer::BeforeFrame() {}

} // namespace sinkshot
