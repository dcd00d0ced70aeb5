// Placeholder: opening sentences only; the full paragraphs are being written.
#include "engine/interpretation.h"

namespace cyclora::engine {

namespace {
constexpr std::string_view k0v0 = "Do not get involved in anything.";
constexpr std::string_view k0v1 = "This day is unsuccessful and disorderly.";
constexpr std::string_view k0v2 = "It is not necessary to wait for troubles.";
constexpr std::string_view k1v0 = "Conflicts and failure are possible on this day, in business as well as in personal life.";
constexpr std::string_view k1v1 = "This day is bound to bring not just failures, but also an incapability to realize plans or ideas that could bring success in the future.";
constexpr std::string_view k2v0 = "This is a good day for professional development, reading and learning.";
constexpr std::string_view k2v1 = "Increased intellectual activity brings original ideas.";
constexpr std::string_view k2v2 = "The best occupation is to analyse the state of affairs, to have a look back to the past.";
constexpr std::string_view k3v0 = "This day is favorable for solving problems because of your sharp intuition, creativity, consciousness, and mental well-being.";
constexpr std::string_view k3v1 = "You have an intensified intuition.";
constexpr std::string_view k4v0 = "You are enthusiastic and inspiring to those around you, despite an obvious lack of energy and physical strength.";
constexpr std::string_view k4v1 = "Your positive emotions will draw the attention of others to you.";
constexpr std::string_view k4v2 = "Your soul longs for the beauty and self-realization, but wits and body are passive.";
constexpr std::string_view k5v0 = "Today you are increasingly sensitive to the feelings and interests of others.";
constexpr std::string_view k5v1 = "Today you will be in a romantic mood.";
constexpr std::string_view k6v0 = "This day is characterized by emotional stability, which contributes to serious-minded work.";
constexpr std::string_view k6v1 = "You have positive thinking, intellectual optimism, and interest in education.";
constexpr std::string_view k6v2 = "You'd better have negotiations by the phone, i.e. work which requires thinking and reaction without making physical efforts.";
constexpr std::string_view k7v0 = "Ease in communication and valuable creative and business ideas will help you make decisions and reach agreements.";
constexpr std::string_view k7v1 = "Strong intellectual activity and intuition contribute to successful solutions of various tasks.";
constexpr std::string_view k8v0 = "Your ability to view the reality objectively is diminished today.";
constexpr std::string_view k8v1 = "This is not a favorable day for taking exams, attending important lectures, or for any other intellectual activity.";
constexpr std::string_view k8v2 = "The physical strengths are rising.";
constexpr std::string_view k9v0 = "Today you intend to speak honestly and directly.";
constexpr std::string_view k9v1 = "Your energy is easily perceived today.";
constexpr std::string_view k10v0 = "On this day it is easy to think and to memorize, and your mental perception is sharp.";
constexpr std::string_view k10v1 = "Work, work, and nothing but work.";
constexpr std::string_view k10v2 = "It's not time to begin serious work.";
constexpr std::string_view k11v0 = "Understanding people's psychology will give you a great opportunity for successful business and new beginnings.";
constexpr std::string_view k11v1 = "It's a fair day to be successful in business.";
constexpr std::string_view k12v0 = "Your high spirits and emotional lift do not go well with the decrease of the intellectual activity, so do not hurry to make decisions.";
constexpr std::string_view k12v1 = "This is an excellent time for rest and everything related to it.";
constexpr std::string_view k12v2 = "You want to be active, but it is difficult not to get lost in a varying situation.";
constexpr std::string_view k13v0 = "This is a day of psychological and spiritual evolution and active subconscious activity.";
constexpr std::string_view k13v1 = "Creative thinking is strong and you can clearly see the meaning of things.";
constexpr std::string_view k14v0 = "On this day you can realize many of your creative initiatives, projects, and former plans.";
constexpr std::string_view k14v1 = "It's a good day to solve many problems.";
constexpr std::string_view k14v2 = "You are in a good shape.";
constexpr std::string_view k15v0 = "The day is great.";
constexpr std::string_view k15v1 = "Everything is going your way.";
} // namespace

const std::array<std::string_view, 48> dayDescriptions{
    k0v0,  k0v1,  k0v2,  k1v0,  k1v1,  k0v2,  k2v0,  k2v1,  k2v2,  k3v0,  k3v1,  k2v2,
    k4v0,  k4v1,  k4v2,  k5v0,  k5v1,  k4v2,  k6v0,  k6v1,  k6v2,  k7v0,  k7v1,  k6v2,
    k8v0,  k8v1,  k8v2,  k9v0,  k9v1,  k8v2,  k10v0, k10v1, k10v2, k11v0, k11v1, k10v2,
    k12v0, k12v1, k12v2, k13v0, k13v1, k12v2, k14v0, k14v1, k14v2, k15v0, k15v1, k14v2,
};

const std::array<std::string_view, 12> extremeTitles{
    "Critical combination", "Critical combination", "Three maxima",         "Three minima",
    "Physical minimum",     "Emotional minimum",    "Intellectual minimum", "Intuitive minimum",
    "Physical maximum",     "Emotional maximum",    "Intellectual maximum", "Intuitive maximum",
};

const std::array<std::string_view, 12> extremeTexts{
    "Intellectual maximum and Emotional minimum. The situation is stressful for women: personality splits apart",
    "Emotional maximum and Intellectual minimum. The situation is critical for men.",
    "It is the time to sum up the certain period (6 - 12 months) or even the whole life.",
    "This period can be called rainy days or period of failures.",
    "The physical minimum causes decrease of physical and sexual activities, fatigue, increases the probability of falling ill.",
    "The emotional minimum has the following features: decline of desires, depression, a kind of slowing down, apathy and irritability (usually women are victims).",
    "The intellectual minimum is characterized by the cut of mental activity, thinking and memory impairment.",
    "An intuitive minimum is a losing of the sixth sense.",
    "The physical maximum is the best period for physical activity, there is abundance of strengths, hard work does not exhaust, sexual activity is high.",
    "The emotional maximum causes the sense of completeness of life, an elation, desire to act, create and love.",
    "The intellectual maximum allows to solve the most difficult tasks and even to create something new.",
    "An intuitive maximum is the best period for spiritual development.",
};

} // namespace cyclora::engine
