// The day descriptions and the notes on extreme states shown in the day info window.
#include "engine/interpretation.h"

namespace cyclora::engine {

namespace {
// kNvM: stateKey N, variant M. Odd keys have no third variant of their own (see dayDescriptions).
constexpr std::string_view k0v0 =
    "Do not get involved in anything. Your body, feelings and mind are all at a low ebb, so keep "
    "the day as simple as you can: finish routine tasks, postpone new commitments and leave "
    "arguments for another time. If someone presses you for an answer, ask for a day or two to "
    "think it over. Go to bed early; what looks impossible tonight will often look manageable "
    "after a good night's rest.";
// Index 1 of dayDescriptions (0 * 3 + 1). Key 0 has none of the four stateKey weights set, so all
// three of its slots, 0 to 2, belong to the day on which none of the primary rhythms adds to the
// sum.
constexpr std::string_view k0v1 =
    "This day is unsuccessful and disorderly. Plans slip, small things break and people seem to "
    "misunderstand whatever you say. Do not fight the current: write down what must be done, pick "
    "the two or three tasks that truly matter and let the rest wait. Double-check appointments, "
    "travel times and any money you send. A calm, patient tone with others will spare you "
    "quarrels you would regret tomorrow.";
// Occupies two slots: index 2 as key 0's own third variant, and index 5 as the third variant of
// key 1, which has no third text of its own. Editing this text changes what both keys show.
constexpr std::string_view k0v2 =
    "It is not necessary to wait for troubles. Expecting the worst only drains the little energy "
    "you have and makes you see slights where none are meant. Prepare sensibly instead: check the "
    "weather, charge your phone, leave a little earlier than usual. Then turn your attention to "
    "modest, pleasant things such as a walk, a tidy desk or a call to an old friend, and let the "
    "day pass quietly.";
// Index 3 (1 * 3 + 0). Key 1 is the Intuitive weight of 1 alone in the stateKey sum, and it is the
// first odd key to borrow from the even key below it.
constexpr std::string_view k1v0 =
    "Conflicts and failure are possible on this day, in business as well as in personal life. "
    "Your instincts, however, still work well: if a meeting or an offer feels wrong, trust that "
    "feeling and step back. Avoid signing contracts, lending money or settling old disputes "
    "today. At home, listen more than you speak and do not take sharp words personally; everyone "
    "around you may be on edge too.";
// Index 4, the last text written for key 1. A variant 2 pick for this key lands on index 5 and
// shows k0v2.
constexpr std::string_view k1v1 =
    "This day is bound to bring not just failures, but also an incapability to realize plans or "
    "ideas that could bring success in the future. Keep your projects in a notebook rather than "
    "launching them now. Use the hours for quiet preparation: gather facts, sort papers, note the "
    "hunches that come to you. Their time will come once your strength returns.";
// Index 6 (2 * 3 + 0). Key 2 carries only the Intellectual weight of 2.
constexpr std::string_view k2v0 =
    "This is a good day for professional development, reading and learning. Your mind is clear "
    "even though your body and mood are subdued, so choose work you can do sitting down: a "
    "course, a technical book, a language lesson or the manual you have been avoiding. Take notes "
    "in your own words and review them in the evening. Keep social plans light; your patience "
    "with people is shorter than your patience with ideas.";
// Index 7 (2 * 3 + 1), the middle of key 2's three slots.
constexpr std::string_view k2v1 =
    "Increased intellectual activity brings original ideas. Keep paper at hand, because the best "
    "thoughts may arrive while you are doing something else. Do not rush to present them to "
    "colleagues yet: your own enthusiasm is low, and you may sound colder than you intend. Test "
    "each idea quietly against the facts, keep the strongest ones and put them forward in a few "
    "days.";
// Fills index 8 for key 2 and index 11 for key 3, which differs from key 2 only by the Intuitive
// weight of 1.
constexpr std::string_view k2v2 =
    "The best occupation is to analyse the state of affairs, to have a look back to the past. "
    "Review the last few months honestly: which decisions worked, which habits cost you time, "
    "which promises are still open. Sort old files, update your accounts and write a short list "
    "of lessons learned. Such a review is not a reason for regret but a map for the weeks ahead, "
    "and it suits your steady, thoughtful mood.";
// Index 9 (3 * 3 + 0). Key 3 is 2 + 1, the Intellectual and Intuitive weights together.
constexpr std::string_view k3v0 =
    "This day is favorable for solving problems because of your sharp intuition, creativity, "
    "consciousness, and mental well-being. Tackle the puzzle that has resisted you: look at it "
    "from an unusual side and trust the first promising solution that comes. Your physical "
    "reserves are low, so work in short sessions with breaks and fresh air. Be gentle with people "
    "who ask for help; they will value your clear view of things.";
// Index 10. A variant 2 pick for key 3 reads index 11, which holds k2v2.
constexpr std::string_view k3v1 =
    "You have an intensified intuition. You sense moods, hidden motives and the weak point of a "
    "plan before anyone names them. Use this gift with tact: ask questions rather than announcing "
    "conclusions, and check your impressions against facts before acting on them. It is a good "
    "day for research, diagnosis and choosing between options, but a poor one for heavy physical "
    "work or long hours on your feet.";
// Index 12 (4 * 3 + 0). Key 4 is the Emotional weight of 4 alone and opens the second row of the
// dayDescriptions initializer.
constexpr std::string_view k4v0 =
    "You are enthusiastic and inspiring to those around you, despite an obvious lack of energy "
    "and physical strength. Let your warmth do the work: encourage a colleague, cheer up a "
    "friend, open a meeting with a kind word. Leave the heavy lifting and the fine calculations "
    "to others or to another day. Watch that your good mood does not make you promise more than "
    "your body and mind can deliver this week.";
// Index 13 (4 * 3 + 1), key 4's second variant.
constexpr std::string_view k4v1 =
    "Your positive emotions will draw the attention of others to you. People will seek your "
    "company, confide in you and ask for your opinion. Enjoy it, but be careful with snap "
    "judgements, because your reasoning is not at its sharpest. A friendly visit, a family dinner "
    "or a small celebration suits the day better than a business negotiation. Return the calls "
    "you have postponed; your voice carries goodwill today.";
// Fills index 14 for key 4 and index 17 for key 5, so it is the third variant of both keys.
constexpr std::string_view k4v2 =
    "Your soul longs for the beauty and self-realization, but wits and body are passive. Feed "
    "that longing in simple ways: listen to music you love, visit a gallery or a park, cook "
    "something with care, or sketch and write for your own pleasure. Do not judge yourself for a "
    "slow pace; not every day has to be productive. Resist big purchases driven by a sudden wish "
    "for something beautiful and wait until tomorrow.";
// Index 15 (5 * 3 + 0). Key 5 is 4 + 1, the Emotional and Intuitive weights.
constexpr std::string_view k5v0 =
    "Today you are increasingly sensitive to the feelings and interests of others. You notice who "
    "is tired, who is hurt and who needs a word of support, and you can help simply by being "
    "there. Offer your attention generously, but keep some for yourself, as other people's "
    "worries can weigh on you more than usual. Leave decisions that need cold analysis, and do "
    "not carry anyone's problems to bed with you.";
// Index 16, key 5's last text of its own. Its third slot repeats k4v2.
constexpr std::string_view k5v1 =
    "Today you will be in a romantic mood. Plan a quiet evening with someone dear to you, write a "
    "letter that says what you rarely say aloud, or simply take a slow walk together. Your charm "
    "works without effort, so you need no grand gestures. Keep away from heated discussions about "
    "money or practical matters; they would spoil the atmosphere. Physical energy is modest, so "
    "choose tenderness over adventure.";
// Index 18 (6 * 3 + 0). Key 6 is 4 + 2, the Emotional and Intellectual weights.
constexpr std::string_view k6v0 =
    "This day is characterized by emotional stability, which contributes to serious-minded work. "
    "You can concentrate for long stretches without being thrown by small irritations. Take on "
    "the report, the budget or the plan that needs patience and care. Your body is less willing, "
    "so sit comfortably, drink water and stand up every hour. Others will find you calm and "
    "reliable; accept the responsibility they offer.";
// Index 19 (6 * 3 + 1), key 6's second variant.
constexpr std::string_view k6v1 =
    "You have positive thinking, intellectual optimism, and interest in education. Enrol in a "
    "course, borrow a challenging book or ask an expert the questions you have been saving. You "
    "learn best today by discussing ideas, so look for a study partner or a mentor. Share what "
    "you know, too: explaining a subject to someone younger is a fine way to deepen your own "
    "understanding.";
// Fills index 20 for key 6 and index 23 for key 7, the last slot in the second row of the
// initializer.
constexpr std::string_view k6v2 =
    "You'd better have negotiations by the phone, i.e. work which requires thinking and reaction "
    "without making physical efforts. Prepare your arguments on paper, keep the figures in front "
    "of you and let your calm voice carry the conversation. Answer letters, settle appointments "
    "and clear your inbox. Postpone moving furniture, long drives or training sessions; your body "
    "will thank you for the rest.";
// Index 21 (7 * 3 + 0). Key 7 is 4 + 2 + 1, every weight except the Physical 8.
constexpr std::string_view k7v0 =
    "Ease in communication and valuable creative and business ideas will help you make decisions "
    "and reach agreements. Arrange the meeting you have been putting off, present your proposal "
    "and listen carefully to the other side; common ground will appear quickly. Put what is "
    "agreed in writing the same day. Your physical strength is low, so do not crowd your "
    "schedule: two good conversations are worth more than five hurried ones.";
// Index 22. It is key 7's last own text; a third-variant pick shows k6v2.
constexpr std::string_view k7v1 =
    "Strong intellectual activity and intuition contribute to successful solutions of various "
    "tasks. You see both the details and the whole picture, and you can tell which option will "
    "work in practice. Clear a backlog of small decisions, plan the next stage of a project or "
    "help a friend with advice. Protect your energy: take the lift, eat regularly and leave "
    "physical chores for a stronger day.";
// Index 24 (8 * 3 + 0). Key 8 is the Physical weight of 8 alone. From this key on, every key
// includes the Physical weight, so indices 24 to 47 all cover the Physical term.
constexpr std::string_view k8v0 =
    "Your ability to view the reality objectively is diminished today. Moods and a tired mind "
    "colour what you see, so a small remark may seem like an insult and a minor setback like a "
    "disaster. Before you react, wait, sleep on it or ask a trusted person for a second opinion. "
    "Put your energy into physical work, sport or housework instead, where results are plain to "
    "see.";
// Index 25 (8 * 3 + 1), key 8's second variant.
constexpr std::string_view k8v1 =
    "This is not a favorable day for taking exams, attending important lectures, or for any other "
    "intellectual activity. If you cannot reschedule, prepare a short list of key points and rely "
    "on it rather than on memory. Otherwise use the strength in your body: garden, clean, repair, "
    "swim or go for a long run. Physical effort will also lift your mood, which is lower than "
    "usual.";
// Fills index 26 for key 8 and index 29 for key 9, which adds only the Intuitive weight of 1.
constexpr std::string_view k8v2 =
    "The physical strengths are rising. You can work longer, carry more and recover faster, so it "
    "is a good moment to begin a training plan or tackle a practical job around the house. Do not "
    "confuse physical vigour with clear judgement, though: keep important decisions and delicate "
    "conversations for later. Warm up before exercise and stop before you are exhausted, because "
    "enthusiasm may hide the limits of your body.";
// Index 27 (9 * 3 + 0). Key 9 is 8 + 1, the Physical and Intuitive weights.
constexpr std::string_view k9v0 =
    "Today you intend to speak honestly and directly. Frankness can clear the air, but your "
    "feelings are raw and your reasoning is not at its best, so choose your words with care. Say "
    "what you mean briefly, without blame, and give the other person time to answer. If the "
    "subject is painful, a walk together may help more than a talk across a table. Keep silent "
    "rather than speak in anger.";
// Index 28. Key 9's third slot, index 29, repeats k8v2.
constexpr std::string_view k9v1 =
    "Your energy is easily perceived today. People notice your drive and may follow your lead in "
    "practical matters, such as a move, a repair or a team sport. Use it to get things done with "
    "your hands. Your hunches about people are sound, but your emotions are fragile and your mind "
    "tires quickly, so avoid complex paperwork and do not let others' demands push you into "
    "quarrels.";
// Index 30 (10 * 3 + 0). Key 10 is 8 + 2, the Physical and Intellectual weights.
constexpr std::string_view k10v0 =
    "On this day it is easy to think and to memorize, and your mental perception is sharp. Learn "
    "new terms, rehearse a presentation, memorize a route or a poem. Your body keeps pace with "
    "your mind, so you can study for long hours; take a brisk walk between sessions to stay "
    "fresh. Emotions are cooler than usual, so keep personal discussions short and remember that "
    "others may need more warmth than you show.";
// Index 31 (10 * 3 + 1), key 10's second variant.
constexpr std::string_view k10v1 =
    "Work, work, and nothing but work. Your body is strong and your mind is clear, so the day is "
    "made for productive effort: finish overdue tasks, reorganize your workspace, do the job that "
    "needs both hands and head. Set concrete goals for the morning and the afternoon. Your "
    "feelings are subdued, so do not expect much pleasure from social events; a quiet evening "
    "after a full day will suit you better.";
// Fills index 32 for key 10 and index 35 for key 11, the last slot of the third row of the
// initializer.
constexpr std::string_view k10v2 =
    "It's not time to begin serious work. Though you have energy and a clear head, your emotional "
    "balance is fragile, and a project begun now may be dropped at the first disappointment. Use "
    "the day to prepare: collect information, set up your tools, make estimates and consult "
    "people who have done it before. Then start in a few days, when your heart will support what "
    "your mind has planned.";
// Index 33 (11 * 3 + 0). Key 11 is 8 + 2 + 1: Physical, Intellectual and Intuitive, without the
// Emotional 4.
constexpr std::string_view k11v0 =
    "Understanding people's psychology will give you a great opportunity for successful business "
    "and new beginnings. You read intentions quickly and can judge which partner is reliable and "
    "which offer hides a catch. Use this for interviews, sales and hiring decisions. Be aware "
    "that you may seem reserved or even cool; a smile and a sincere question about the other "
    "person's concerns will make your insight welcome.";
// Index 34. Key 11 has two texts of its own; its third slot shows k10v2.
constexpr std::string_view k11v1 =
    "It's a fair day to be successful in business. Energy, logic and a good nose for "
    "opportunities work together, so make the call, send the offer and follow up on the leads you "
    "have. Keep your expectations realistic and your tone friendly, because your patience is "
    "shorter than usual. Leave emotional matters at home for now, and reward yourself with "
    "something pleasant once the work is done.";
// Index 36 (12 * 3 + 0). Key 12 is 8 + 4, the Physical and Emotional weights, and opens the last
// row of the initializer.
constexpr std::string_view k12v0 =
    "Your high spirits and emotional lift do not go well with the decrease of the intellectual "
    "activity, so do not hurry to make decisions. Enjoy the good mood with friends, sport or "
    "dancing, but keep contracts, large purchases and promises for a day when your judgement is "
    "sharper. If you must decide, list the pros and cons on paper and ask someone level-headed to "
    "read them.";
// Index 37 (12 * 3 + 1), key 12's second variant.
constexpr std::string_view k12v1 =
    "This is an excellent time for rest and everything related to it. Plan an outing, a trip to "
    "the countryside, a game with children or an evening with friends. Your body and heart are "
    "both ready for pleasure, so let yourself enjoy it without guilt. Leave difficult reading and "
    "complicated accounts alone. Rest well spent today will give you a reserve of strength for "
    "the demanding days ahead.";
// Fills index 38 for key 12 and index 41 for key 13.
constexpr std::string_view k12v2 =
    "You want to be active, but it is difficult not to get lost in a varying situation. "
    "Circumstances change quickly and your thoughts jump from one thing to another. Choose one "
    "clear goal for the day and a simple plan to reach it, and say no to tempting detours. Keep a "
    "list and cross items off as you go. When plans change, pause for a minute before you follow "
    "the new direction.";
// Index 39 (13 * 3 + 0). Key 13 is 8 + 4 + 1, every weight except the Intellectual 2.
constexpr std::string_view k13v0 =
    "This is a day of psychological and spiritual evolution and active subconscious activity. Pay "
    "attention to your dreams, to images that come to mind and to feelings you usually push "
    "aside; they may show what you truly want. Keep a journal, meditate or spend time in nature. "
    "Avoid dry analysis and formal paperwork. Kindness towards yourself and others will come "
    "easily, and it will be returned.";
// Index 40. A third-variant pick for key 13 reads index 41 and shows k12v2.
constexpr std::string_view k13v1 =
    "Creative thinking is strong and you can clearly see the meaning of things. Let imagination "
    "lead: paint, compose, design, write, or find a new way to arrange your home. Connections "
    "between people and events that puzzled you may suddenly make sense. Figures and details are "
    "not your strength today, so ask a careful colleague to check them before you rely on them.";
// Index 42 (14 * 3 + 0). Key 14 is 8 + 4 + 2, every weight except the Intuitive 1.
constexpr std::string_view k14v0 =
    "On this day you can realize many of your creative initiatives, projects, and former plans. "
    "Take out the ideas you once put aside and choose one to move forward decisively. Body, mood "
    "and mind support you, so work with energy, but follow facts rather than hunches, as your "
    "intuition is quieter than usual. Involve others generously; a shared success will please you "
    "more than a solitary one.";
// Index 43 (14 * 3 + 1), key 14's second variant.
constexpr std::string_view k14v1 =
    "It's a good day to solve many problems. Make a list of everything pending, from the dripping "
    "tap to the difficult letter, and work through it one item at a time. You have the strength, "
    "the patience and the clear thinking to finish what you start. Help others with their "
    "troubles too, but let them keep the decisions that are theirs to make.";
// Fills index 44 for key 14 and index 47, the very last slot of dayDescriptions, as the third
// variant of key 15.
constexpr std::string_view k14v2 =
    "You are in a good shape. Use it to move forward on several fronts: exercise, meet people, "
    "learn something new, and take on the task that needs both stamina and concentration. Keep "
    "some of your strength in reserve rather than spending it all by noon. Share your good form "
    "with others through help and encouragement, and guard against overconfidence when you weigh "
    "risks.";
// Index 45 (15 * 3 + 0). Key 15 = 8 + 4 + 2 + 1 sets all four weights and is the largest key. 15 *
// 3 + 2 = 47 is the highest index, which is why the array has exactly 48 entries.
constexpr std::string_view k15v0 =
    "The day is great. Body, feelings, mind and intuition are all on your side, so aim high: "
    "start an important project, hold the decisive conversation, apply for the position you want. "
    "Do not waste such a day on trifles or on quarrels. Thank the people who help you, and note "
    "what goes well, so you can repeat it when conditions are less kind.";
// Index 46, the last text written for key 15. Its third slot borrows k14v2.
constexpr std::string_view k15v1 =
    "Everything is going your way. Doors open more easily, people respond warmly and your ideas "
    "find support. Act boldly but fairly, without taking advantage of others' goodwill. This is a "
    "fine moment for job interviews, first dates, travel and launching new things. In the "
    "evening, take a few minutes to plan how to keep the momentum when your rhythms turn down "
    "again.";
} // namespace

// Sixteen keys times three variants gives 48 slots, twelve per initializer row, so each row covers
// four keys. The third slots of the odd keys (5, 11, 17, 23, 29, 35, 41, 47) repeat the even key's
// third variant, so the 48 slots hold 40 distinct texts. Every entry views a string literal with
// static storage duration, so the views stay valid for the whole run. std::array's operator[] does
// not check bounds, so a caller must keep stateKey in 0..15 and variant in 0..2.
const std::array<std::string_view, 48> dayDescriptions{
    k0v0,  k0v1,  k0v2,  k1v0,  k1v1,  k0v2,  k2v0,  k2v1,  k2v2,  k3v0,  k3v1,  k2v2,
    k4v0,  k4v1,  k4v2,  k5v0,  k5v1,  k4v2,  k6v0,  k6v1,  k6v2,  k7v0,  k7v1,  k6v2,
    k8v0,  k8v1,  k8v2,  k9v0,  k9v1,  k8v2,  k10v0, k10v1, k10v2, k11v0, k11v1, k10v2,
    k12v0, k12v1, k12v2, k13v0, k13v1, k12v2, k14v0, k14v1, k14v2, k15v0, k15v1, k14v2,
};

// Paired by index with extremeTexts: title i heads text i. Entries 0 and 1 share a title and
// differ only in their texts. Entries 2 and 3 are the triple peak and the triple low, whose texts
// speak of body, feelings and mind together. Entries 4 to 7 are the single minima and 8 to 11 the
// single maxima, both in Physical, Emotional, Intellectual, Intuitive order.
const std::array<std::string_view, 12> extremeTitles{
    "Critical combination", "Critical combination", "Three maxima",         "Three minima",
    "Physical minimum",     "Emotional minimum",    "Intellectual minimum", "Intuitive minimum",
    "Physical maximum",     "Emotional maximum",    "Intellectual maximum", "Intuitive maximum",
};

// Must keep the same 12-entry order as extremeTitles; reordering only one array puts a note under
// the wrong title. Entry 0 covers the Intellectual maximum with the Emotional minimum, and entry 1
// covers the reverse pairing. The adjacent literals inside each entry concatenate into one string,
// so each element is a single view.
const std::array<std::string_view, 12> extremeTexts{
    "Intellectual maximum and Emotional minimum. The situation is stressful for women: "
    "personality splits apart; the mind works brilliantly while feelings seem empty or bitter, "
    "and the gap between them can hurt. Do not let cold logic decide matters of the heart today. "
    "Spare yourself and others harsh criticism, rely on routine, and talk to someone you trust if "
    "the tension grows.",
    "Emotional maximum and Intellectual minimum. The situation is critical for men. Strong "
    "feelings run ahead of reason, and a sudden impulse may lead to a rash word, a risky purchase "
    "or a reckless drive. Count to ten before answering, keep away from gambling and alcohol, and "
    "postpone any decision that cannot be undone. Let your warmth show in kind deeds rather than "
    "in big promises.",
    "It is the time to sum up the certain period (6 - 12 months) or even the whole life. Body, "
    "feelings and mind are all at their peak, which is rare, so use this clarity to take stock: "
    "what have you achieved, what do you want next, what should you let go? Write your "
    "conclusions down and set a few firm goals. It is also the day for a decisive step you have "
    "long been preparing.",
    "This period can be called rainy days or period of failures. Body, mood and mind are all at "
    "their lowest, so protect yourself: keep to familiar routines, avoid risks, long journeys and "
    "important talks, and do not judge your life by how it looks today. Eat well, sleep enough "
    "and accept help when it is offered. The low point will pass within days, and the rise that "
    "follows is worth waiting for.",
    "The physical minimum causes decrease of physical and sexual activities, fatigue, increases "
    "the probability of falling ill. Spare your body: no heavy training, no overtime, no night "
    "driving. Dress warmly, eat light and nourishing food and take short rests during the day. "
    "Minor symptoms deserve attention now, so do not ignore a cold or a pain in the hope that it "
    "will pass by itself.",
    "The emotional minimum has the following features: decline of desires, depression, a kind of "
    "slowing down, apathy and irritability (usually women are victims). Do not demand enthusiasm "
    "from yourself or make important personal decisions. Small comforts help: daylight, a warm "
    "drink, the company of a patient friend. Tell those close to you that you need quiet, so they "
    "do not take your silence to heart.",
    "The intellectual minimum is characterized by the cut of mental activity, thinking and memory "
    "impairment. Write everything down: appointments, passwords, the shopping list. Stay away "
    "from exams, complex calculations and legal documents, and reread your messages before "
    "sending them. If a decision cannot wait, rely on tested procedures and on the advice of "
    "people whose judgement you trust.",
    "An intuitive minimum is a losing of the sixth sense. Hunches are unreliable now, and first "
    "impressions of people or offers may mislead you. Rely on facts, written agreements and "
    "proven methods instead of a feeling of certainty. Be wary of strangers and of offers that "
    "sound too good, and postpone choices that depend on instinct until your inner voice is clear "
    "again.",
    "The physical maximum is the best period for physical activity, there is abundance of "
    "strengths, hard work does not exhaust, sexual activity is high. Use it for sport, hiking, "
    "heavy chores or a demanding job. Still, warm up, drink enough and respect safety rules, "
    "because a sense of unlimited strength makes injuries more likely. Share your vigour by "
    "helping someone who needs a hand.",
    "The emotional maximum causes the sense of completeness of life, an elation, desire to act, "
    "create and love. It is a wonderful time for reconciliation, declarations, art and "
    "celebrations. Let your joy reach others, but remember that not everyone shares your mood "
    "today; be patient with the tired and the sad. Keep your feet on the ground where money and "
    "promises are concerned.",
    "The intellectual maximum allows to solve the most difficult tasks and even to create "
    "something new. Schedule the exam, the negotiation or the design work that demands your best "
    "thinking. Your memory and logic are at their peak, so you learn quickly; write down your "
    "insights before they fade. Explain your reasoning patiently to others, who may not follow "
    "your pace.",
    "An intuitive maximum is the best period for spiritual development. Meditation, prayer, "
    "reflection and time in silence will be especially fruitful. Your inner voice is clear, so "
    "listen to it when choosing between paths, but still check the practical side before acting. "
    "It is also a good time to understand people close to you and to sense what they leave "
    "unsaid.",
};

} // namespace cyclora::engine
