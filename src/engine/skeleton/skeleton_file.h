// The baked form of skeleton data: the one picture that all its attachments are cut from, then its
// bones, slots and animations.
#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace glamlet {

std::string EncodeSkeleton(const SkeletonData& data, std::string_view atlas_webp);
// Throws when the bytes are damaged or hold an index that points outside the skeleton.
SkeletonDataPtr DecodeSkeleton(std::string_view bytes);

}  // namespace glamlet
