#pragma once

// Enhancement kind of the `Enhance` table. It names no values: a row may hold any number.
enum class EnhType : int {};
