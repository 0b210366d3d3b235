// The baked form of skeleton data: the header of the one picture that all its attachments are cut
// from, then its bones, slots and animations. That picture's levels are its annexes.
#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace glamlet {

std::string EncodeSkeleton(const SkeletonData& data, const PackedPicture::Header& atlas);
// Throws when the bytes are damaged or hold an index that points outside the skeleton.
SkeletonDataPtr DecodeSkeleton(std::string_view bytes, Annexes atlas_levels);

}  // namespace glamlet
