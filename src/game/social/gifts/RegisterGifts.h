#pragma once

/// The gifts between friends, the inbox, and the gifts of customer service and of promotions.
void RegisterGifts();
